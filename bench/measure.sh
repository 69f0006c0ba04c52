# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the bench scripts that measure a program under Xvfb: it starts a program from the
# run folder, measures it and stops it. The caller makes a folder of its own, work, where the
# figures go, each run's number a line in $work/FILE, and calls end_measuring when it exits.
# Every program is started in the background with its id in running (or watcher), so that
# however the run ends, nothing it started outlives it.
running=""
watcher=""
XVFB_PID=""
# The messages are the calling script's own: "compare: ...", "cpu_usage: ...".
measuring=$(basename "$0" .sh)

# Ends what is still running, the ids given among them, and removes the work folder.
end_measuring() { # [id...]
    local pid
    for pid in $running $watcher $XVFB_PID "$@"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}

# A search takes a regular expression, and the floor's class begins with the viewer's: the
# class is matched whole.
visible() { xdotool search --onlyvisible --class "^$1\$" >/dev/null 2>&1; }

# Starts a program from the run folder and returns once its window shows. What it says on
# the way is kept for when it fails.
launch() { # class program
    "./$2" 2>"$work/stderr" &
    running=$!
    local deadline=$((SECONDS + 30))
    until visible "$1"; do
        if ! kill -0 "$running" 2>/dev/null; then
            echo "$measuring: $2 ended before its window showed:" >&2
            cat "$work/stderr" >&2
            kill -0 "$XVFB_PID" 2>/dev/null || echo "$measuring: Xvfb on $DISPLAY has ended" >&2
            return 1
        fi
        if [ $SECONDS -ge $deadline ]; then
            echo "$measuring: $2 showed no window in 30 s" >&2
            return 1
        fi
        sleep 0.002
    done
}

# Ends the program and waits for its window to go, so that the next search cannot find it.
stop() { # class
    kill "$running" 2>/dev/null || true
    wait "$running" 2>/dev/null || true
    running=""
    while visible "$1"; do
        sleep 0.01
    done
}

# From the shell's own clock just before the start, which starts no process and so adds nothing
# to either time, to the display's own report that it mapped the window (map_time), which polls
# nothing meanwhile, in milliseconds. Told "alone", the program starts with no session bus to
# find.
start_time() { # file class program [alone]
    local start shown
    ./map_time "$2" >"$work/mapped" &
    watcher=$!
    until [ -s "$work/mapped" ]; do
        if ! kill -0 "$watcher" 2>/dev/null; then
            echo "$measuring: map_time ended at once" >&2
            return 1
        fi
        sleep 0.001
    done
    start=${EPOCHREALTIME/[.,]/}
    (
        # The bus library looks for a bus at the address given, and then in the runtime folder.
        [ "${4:-}" != alone ] || unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
        exec "./$3" 2>"$work/stderr"
    ) &
    running=$!
    if ! wait "$watcher"; then
        watcher=""
        echo "$measuring: $3 mapped no window in 30 s:" >&2
        cat "$work/stderr" >&2
        return 1
    fi
    watcher=""
    shown=$(sed -n 2p "$work/mapped")
    echo $(((shown - start) / 1000)) >>"$work/$1"
    stop "$2"
}

# The CPU time the system accounted to a program, user and system, in seconds of $seconds once
# its window shows and it is past its start-up.
cpu_time() { # file class program
    launch "$2" "$3"
    local before after
    sleep 2 # past start-up
    before=$(awk '{ print $14 + $15 }' "/proc/$running/stat")
    sleep "$seconds"
    after=$(awk '{ print $14 + $15 }' "/proc/$running/stat")
    awk -v used=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { print used / hz }' \
        >>"$work/$1"
    stop "$2"
}
