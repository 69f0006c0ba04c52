#!/usr/bin/env bash
# Builds the Debian package and checks its fields and what lintian says of it. With
# ZODRA_SYSTEM_TESTS=1, as root, and with no zodra package installed already, it also installs
# the package, starts the installed viewer the way its desktop entry says (Path as the current
# folder, then Exec) under Xvfb, checks that the main window comes up alone (no message box) and
# that a request opens the results window, that man shows the manual pages, and removes it.
#   tests/package_test.sh BUILD_DIR      (exit status 77: the installing part was skipped)
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(echo "$work"/zodra_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
# libqt6gui6 brings the X11 platform plugin and the JPEG reader; qt6-qpa-plugins has neither.
# Qt's Russian words are only read, so no library names their package.
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 fonts-liberation2 \
    qt6-translations-l10n; do
    grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done
! grep -q qt6-qpa-plugins <<<"$depends" || { echo "Depends names qt6-qpa-plugins: $depends"; exit 1; }
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] \
    || { echo "Recommends: $(dpkg-deb -f "$deb" Recommends), not qt6-wayland"; exit 1; }
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] && [ -n "$(dpkg-deb -f "$deb" Description)" ]
contents=$(dpkg-deb -c "$deb")
grep -q '\./usr/share/zodra/Zodra.dat$' <<<"$contents"

# Debian's own checks of a package, pedantic ones included: an error or a warning fails.
if ! report=$(lintian --pedantic --fail-on error,warning "$deb" 2>/dev/null); then
    echo "lintian found errors or warnings in the package:"
    echo "$report"
    exit 1
fi

if [ "${ZODRA_SYSTEM_TESTS:-}" != 1 ]; then
    echo "the package was built and checked; installing it runs with ZODRA_SYSTEM_TESTS=1"
    exit 77
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "not root: the package was built and checked but not installed"
    exit 77
fi
if dpkg-query -W -f='${Status}' zodra 2>/dev/null | grep -q 'install ok installed'; then
    echo "a zodra package is installed on this machine already; leaving it alone"
    exit 77
fi

dpkg -i "$deb" >/dev/null
trap 'dpkg -r zodra >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
entry=/usr/share/applications/org.example.Zodra.desktop
path=$(sed -n 's/^Path=//p' "$entry")
exec=$(sed -n 's/^Exec=//p' "$entry")
[ "$path" = /usr/share/zodra ] || { echo "Path=$path"; exit 1; }

"$(dirname "$0")/viewer_session.sh" "$path" "$exec"

# Each program has its manual page, as man finds it.
for program in Zodra zodra-read zodra-pack; do
    man -P cat "$program" 2>/dev/null | grep -q "^NAME" \
        || { echo "man $program shows no manual page"; exit 1; }
done

dpkg -r zodra >/dev/null
[ ! -e /usr/bin/Zodra ] && [ ! -e /usr/share/zodra ] && [ ! -e "$entry" ]
echo "the package installed, started from its desktop entry, showed its windows and was removed"
