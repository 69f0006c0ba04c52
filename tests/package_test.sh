#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages as Debian's own tools build and check them. With ZODRA_SYSTEM_TESTS=1:
#   - builds the source and binary packages with dpkg-buildpackage and checks the package's
#     fields; lintian --pedantic on the .changes (source and binaries) finds no error,
#     warning or pedantic note, and appstreamcli --pedantic and desktop-file-validate find nothing to say of
#     the metainfo and the desktop entry the package holds (but for the one note of AppStream
#     before 1.0 that tests/validate_metainfo.sh explains); the entry's TryExec is the installed
#     viewer, and the package holds an icon of each size a desktop asks for, and a scalable one;
#   - builds them again from the same sources, in another folder, later, with another umask,
#     locale and time zone: the .deb files must be the same, byte for byte;
#   - as root, with no zodra package installed already, runs the package's own tests of the
#     installed package (debian/tests) with autopkgtest on this machine, then removes it.
#   tests/package_test.sh      (exit status 77: skipped, or the installing part was)
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
if [ "${ZODRA_SYSTEM_TESTS:-}" != 1 ]; then
    echo "the Debian packages are built and checked with ZODRA_SYSTEM_TESTS=1"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$source"
source scripts/setup.sh
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
fail() {
    echo "$1"
    exit 1
}

umask 022
LC_ALL=C.UTF-8 TZ=UTC build_debian_packages "$work/first"
deb=$work/first/zodra_${version}_${arch}.deb

depends=$(dpkg-deb -f "$deb" Depends)
# libqt6gui6 brings the X11 platform plugin and the JPEG reader; qt6-qpa-plugins has neither.
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 fonts-liberation2; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
! grep -q qt6-qpa-plugins <<<"$depends" || fail "Depends names qt6-qpa-plugins: $depends"
# The viewer uses Qt's platform interface, so it is pinned to the ABI of the Qt it was built with.
abi=$(dpkg-query -W -f '${Provides}' libqt6core6 | grep -o 'qt6-base-abi (= [^)]*)')
[ -n "$abi" ] || fail "libqt6core6 provides no qt6-base-abi"
grep -qF "$abi" <<<"$depends" || fail "Depends lacks $abi: $depends"
# Qt's Russian words are only read, and the viewer works without them.
! grep -q qt6-translations-l10n <<<"$depends" || fail "Depends names qt6-translations-l10n"
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-translations-l10n, qt6-wayland" ] \
    || fail "Recommends: $(dpkg-deb -f "$deb" Recommends), not qt6-translations-l10n, qt6-wayland"
# The tests ran where the package was built, all but those that need a desktop.
grep -qE '^100% tests passed, 0 tests failed out of [0-9]+' "$work/first/build.log" \
    || fail "the package build did not run its tests, or they failed"
# dpkg-buildflags alone gives the flags there: each compile line carries Debian's once.
! grep -E 'c\+\+ .*-fstack-protector-strong.*-fstack-protector-strong' "$work/first/build.log" \
    | grep -q . || fail "the package build adds Debian's hardening flags twice"
grep -q -- '-fstack-protector-strong' "$work/first/build.log" \
    || fail "the package build lacks Debian's hardening flags"
contents=$(dpkg-deb -c "$deb")
grep -q '\./usr/share/zodra/Zodra.dat$' <<<"$contents" || fail "no Zodra.dat in the package"
for size in 16 24 32 48 64 128 256; do
    grep -q "\./usr/share/icons/hicolor/${size}x${size}/apps/org\.example\.zodra\.png$" \
        <<<"$contents" || fail "no ${size}x${size} icon in the package"
done

# Debian's own checks, pedantic ones included, of the source and binary packages alike.
if ! report=$(lintian --pedantic --fail-on error,warning,pedantic "$work/first"/*.changes \
    2>/dev/null) || grep -qE '^[EWP]: ' <<<"$report"; then
    fail "lintian found errors, warnings or pedantic notes:"$'\n'"$report"
fi
dpkg-deb -x "$deb" "$work/unpacked"
metainfo=$work/unpacked/usr/share/metainfo/org.example.zodra.metainfo.xml
"$source/tests/validate_metainfo.sh" "$metainfo" \
    || fail "appstreamcli finds fault with the packaged metainfo"
entry=$work/unpacked/usr/share/applications/org.example.zodra.desktop
said=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$said" ] || fail "desktop-file-validate says: $said"
grep -qx 'TryExec=/usr/bin/Zodra' "$entry" \
    || fail "the desktop entry's TryExec is not /usr/bin/Zodra"
icon=$work/unpacked/usr/share/icons/hicolor/scalable/apps/org.example.zodra.svg
file -b "$icon" | grep -q '^SVG Scalable Vector Graphics image' \
    || fail "no scalable icon in the package: $(file -b "$icon" 2>&1)"
echo "the packages were built by dpkg-buildpackage; lintian, appstreamcli and" \
    "desktop-file-validate find nothing to say"

# The same sources, built again: later, elsewhere, with another umask, locale and time zone.
umask 002
mkdir "$work/a-second-folder-with-a-longer-name"
LC_ALL=C TZ=Pacific/Kiritimati build_debian_packages "$work/a-second-folder-with-a-longer-name/second"
umask 022
for package in zodra zodra-dbgsym; do
    one=$work/first/${package}_${version}_${arch}.deb
    two=$work/a-second-folder-with-a-longer-name/second/${package}_${version}_${arch}.deb
    if ! cmp -s "$one" "$two"; then
        echo "$package: the two builds differ: $(sha256sum "$one" "$two" | awk '{ print $1 }' | paste -sd ' ')"
        diff <(dpkg-deb -c "$one") <(dpkg-deb -c "$two") | head -n 20 || true
        exit 1
    fi
    echo "$package: both builds give $(sha256sum "$one" | awk '{ print $1 }')"
done

if [ "$(id -u)" -ne 0 ]; then
    echo "not root: the package's own tests of the installed package did not run"
    exit 77
fi
if dpkg-query -W -f='${Status}' zodra 2>/dev/null | grep -q 'install ok installed'; then
    echo "a zodra package is installed on this machine already; leaving it alone"
    exit 77
fi
trap 'dpkg -r zodra >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
# The tests of the installed package, on this machine (null: no virtual one), from the source
# package just built, with the binary package built with it rather than one built again.
if ! autopkgtest --no-built-binaries --output-dir "$work/autopkgtest" "$deb" \
    "$work/first/zodra_${version}.dsc" -- null \
    >"$work/autopkgtest.log" 2>&1; then
    tail -n 40 "$work/autopkgtest.log"
    fail "autopkgtest: the package's own tests failed"
fi
grep -E '^(zodra-read|viewer|manual-pages|unit-tests) ' "$work/autopkgtest/summary"
dpkg -r zodra >/dev/null
[ ! -e /usr/bin/Zodra ] && [ ! -e /usr/share/zodra ] \
    && [ ! -e /usr/share/applications/org.example.zodra.desktop ] \
    || fail "removing the package left its files behind"
echo "autopkgtest passed the package's own tests; the package was removed and left nothing"
