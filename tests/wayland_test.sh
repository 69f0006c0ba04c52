#!/usr/bin/env bash
# The viewer in a Wayland session: a headless weston of its own, the viewer on Qt's Wayland
# platform. It must stay up a few seconds and write nothing to stderr, and weston's screenshot
# must show the main window drawn (the marquee's blue among its pixels).
#   tests/wayland_test.sh BUILD_DIR      (exit status 77: no weston or no Wayland plugin here)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
command -v weston >/dev/null || { echo "wayland test: weston is missing"; exit 77; }
command -v weston-screenshooter >/dev/null || { echo "wayland test: weston-screenshooter is missing"; exit 77; }
plugin=$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-generic.so' 2>/dev/null | head -1)
[ -n "$plugin" ] || { echo "wayland test: Qt's Wayland platform plugin (qt6-wayland) is missing"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
errors="$runtime/viewer-errors"
viewer="" compositor=""
trap 'kill ${viewer:+"$viewer"} ${compositor:+"$compositor"} 2>/dev/null || true
      wait 2>/dev/null || true; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY
socket=zodra-test

# The pixman renderer, for weston's headless back end draws nothing by default; --debug lets
# weston-screenshooter in.
weston --backend=headless-backend.so --use-pixman --socket="$socket" --width=1024 --height=768 \
    --idle-time=0 --debug --no-config >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.05; done
[ -S "$runtime/$socket" ] || { echo "weston did not start:"; cat "$runtime/weston.log"; exit 1; }
export WAYLAND_DISPLAY=$socket

(cd "$build/bin" && exec env QT_QPA_PLATFORM=wayland ./Zodra 2>"$errors") &
viewer=$!
sleep 3
kill -0 "$viewer" 2>/dev/null || { echo "the viewer ended under Wayland:"; cat "$errors"; exit 1; }
if [ -s "$errors" ]; then
    echo "the viewer wrote to stderr under Wayland:"
    cat "$errors"
    exit 1
fi

# The marquee enters from the window's right edge; on a busy machine it may take a while to
# show, so screenshots are taken until one shows it.
shots="$runtime/shots"
mkdir "$shots"
drawn=""
for _ in $(seq 30); do
    rm -f "$shots"/*.png
    (cd "$shots" && timeout 10 weston-screenshooter >/dev/null 2>&1) || true
    shot=$(find "$shots" -name 'wayland-screenshot*.png' | head -1)
    if [ -n "$shot" ] && /usr/bin/python3 "$here/png_colour_count.py" "$shot" 100 100 200 50; then
        drawn=yes
        break
    fi
    sleep 0.5
done
[ -n "$drawn" ] || { echo "no screenshot in 15 s showed the main window with its marquee"; exit 1; }
echo "the viewer ran under weston on the Wayland platform and drew its main window"
