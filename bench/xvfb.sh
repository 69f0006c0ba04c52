# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the bench scripts: start_xvfb starts an X server of its own on a free display,
# waits until it takes connections, and sets DISPLAY and XVFB_PID.
start_xvfb() {
    local number=99
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
        number=$((number + 1))
    done
    # -noreset: otherwise the server resets whenever its last client leaves, as xdotool does
    # each time it looks for a window that has not shown yet, and a program connecting at that
    # moment is turned away and aborts.
    Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$number"
    for _ in $(seq 100); do
        # Another program may have taken the number meanwhile: then this server quits.
        kill -0 "$XVFB_PID" 2>/dev/null || break
        [ -e "/tmp/.X11-unix/X$number" ] && return 0
        sleep 0.05
    done
    echo "Xvfb did not start on $DISPLAY" >&2
    return 1
}
