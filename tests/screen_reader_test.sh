#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The viewer as a screen reader meets it: on an X server of its own and a session bus of its
# own, with Qt's accessibility bridge on, tests/screen_reader_walk.py reads the AT-SPI tree
# from outside and goes through a request by pressing the controls it finds there.
#   tests/screen_reader_test.sh BUILD_DIR      (exit status 77: no AT-SPI tools here)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
# The system's own Python, the one python3-pyatspi installs into.
python=/usr/bin/python3
if [ -z "${ZODRA_SESSION:-}" ]; then
    for tool in dbus-run-session xvfb-run "$python"; do
        command -v "$tool" >/dev/null || { echo "screen reader test: $tool is missing" && exit 77; }
    done
    "$python" -c 'import pyatspi' 2>/dev/null || { echo "screen reader test: pyatspi is missing" && exit 77; }
    exec env ZODRA_SESSION=1 dbus-run-session -- \
        xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" "$0" "$@"
fi

errors=$(mktemp)
viewer=""
trap 'kill ${viewer:+"$viewer"} 2>/dev/null || true; rm -f "$errors"' EXIT
cd "$build/bin"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./Zodra 2>"$errors" &
viewer=$!
"$python" "$here/screen_reader_walk.py"
# The walk ends by pressing the exit picture: the program must end by itself.
for _ in $(seq 100); do kill -0 "$viewer" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$viewer" 2>/dev/null; then
    echo "the exit picture, pressed, left the viewer running"
    exit 1
fi
if grep -v 'XDG_RUNTIME_DIR' "$errors" | grep -q .; then
    echo "the viewer wrote errors: $(cat "$errors")"
    exit 1
fi
