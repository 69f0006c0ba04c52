#!/usr/bin/env bash
# Builds the Debian package and checks its fields. As root, with no zodra package installed
# already, it also installs the package, starts the installed viewer the way its desktop entry
# says (Path as the current folder, then Exec) under Xvfb, checks that the main window comes up
# alone (no message box), that a request opens the results window, and removes the package.
#   tests/package_test.sh BUILD_DIR      (exit status 77: the installing part was skipped)
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(echo "$work"/zodra_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation2; do
    grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] && [ -n "$(dpkg-deb -f "$deb" Description)" ]
contents=$(dpkg-deb -c "$deb")
grep -q '\./usr/share/zodra/Zodra.dat$' <<<"$contents"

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

# Under Xvfb with xdotool the windows can be seen from outside, as a person would.
cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
cd "$1"
$2 2>"$3/stderr" &
viewer=$!
windows() { xdotool search --onlyvisible --class Zodra 2>/dev/null || true; }
for _ in $(seq 100); do [ -n "$(windows)" ] && break; sleep 0.05; done
sleep 2
main=$(windows)
[ "$(wc -w <<<"$main")" -eq 1 ] || { echo "expected the main window alone, found: $main"; kill $viewer; exit 1; }
kill -0 $viewer
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH x $HEIGHT" = "446 x 567" ] || { echo "main window is $WIDTH x $HEIGHT"; kill $viewer; exit 1; }
xdotool mousemove $((X + 104)) $((Y + 447)) click 1 sleep 0.2 type --delay 50 15081985
xdotool mousemove $((X + 170)) $((Y + 534)) click 1
for _ in $(seq 100); do [ "$(windows | wc -w)" -eq 2 ] && break; sleep 0.05; done
[ "$(windows | wc -w)" -eq 2 ] || { echo "the results window did not open"; kill $viewer; exit 1; }
kill $viewer
if grep -v 'XDG_RUNTIME_DIR' "$3/stderr" | grep -q .; then
    echo "the viewer wrote errors:"; cat "$3/stderr"; exit 1
fi
SESSION
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/session.sh" "$path" "$exec" "$work"

dpkg -r zodra >/dev/null
[ ! -e /usr/bin/Zodra ] && [ ! -e /usr/share/zodra ] && [ ! -e "$entry" ]
echo "the package installed, started from its desktop entry, showed its windows and was removed"
