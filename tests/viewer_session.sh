#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts an installed viewer from a folder under a fresh Xvfb and uses it as a person would,
# from the keyboard alone: the main window must come up alone (no message box), and Tab, the
# date and Enter must open the results window, whose class is Zodra whatever the program was
# called. Nothing may be written to stderr.
#   tests/viewer_session.sh FOLDER VIEWER
set -euo pipefail
if [ -z "${ZODRA_SESSION:-}" ]; then
    exec env ZODRA_SESSION=1 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi
folder=$1 viewer_program=$2
errors=$(mktemp)
# Waited for, so that the shell does not report the viewer's end on stderr.
trap 'kill "$viewer" 2>/dev/null || true; wait "$viewer" 2>/dev/null || true; rm -f "$errors"' EXIT

cd "$folder"
"$viewer_program" 2>"$errors" &
viewer=$!
windows() { xdotool search --onlyvisible --class Zodra 2>/dev/null || true; }
fail() {
    echo "$1"
    exit 1
}

for _ in $(seq 100); do [ -n "$(windows)" ] && break; sleep 0.05; done
# A message box about a missing file would come up a moment after the main window.
sleep 2
main=$(windows)
[ "$(wc -w <<<"$main")" -eq 1 ] || fail "expected the main window alone, found: $main"
kill -0 "$viewer" || fail "the viewer has ended"
# The class is what the desktop entry's StartupWMClass names, whatever the program was called.
class=$(xprop -id "$main" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
[ "$class" = Zodra ] || fail "the main window's class is '$class', not Zodra"
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH x $HEIGHT" = "446 x 567" ] || fail "main window is $WIDTH x $HEIGHT"

# Without a window manager, keys go to the window under the pointer.
xdotool mousemove $((X + 220)) $((Y + 300))
xdotool key Tab
xdotool type --delay 50 15081985
xdotool key Return
for _ in $(seq 100); do [ "$(windows | wc -w)" -eq 2 ] && break; sleep 0.05; done
[ "$(windows | wc -w)" -eq 2 ] || fail "Tab, 15081985 and Enter did not open the results window"
if grep -v 'XDG_RUNTIME_DIR' "$errors" | grep -q .; then
    fail "the viewer wrote errors: $(cat "$errors")"
fi
