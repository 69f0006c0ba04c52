#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the viewer beside its floors, in one run: a rotation frame of the wheel against a
# bare gather of the same pixels; the start to the main window shown and the memory once it
# shows against a Qt Widgets hello world; and the CPU share while the main window animates
# against a window that repaints the same places as often, with nothing computed; and the CPU
# share while the main window is minimized, and while it is covered, beside an idle Qt window.
# Each figure is the median, smallest and largest of several runs, the programs taking turns,
# with the ratio of the medians and the goal it is held to (the unseen rows' goal is a share of
# a core). It builds a Release tree of its own, build-bench/, and shows the windows on an X
# server of its own (Xvfb) with a session bus of its own, as a desktop session has them.
# A measurement, not a test: it fails only when a build or a program does.
#   bench/compare.sh [SECONDS]      (SECONDS a CPU run, 20 unless told)
set -euo pipefail
seconds=${1:-20}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: bench/compare.sh [SECONDS]" >&2; exit 2; }
cd "$(dirname "$0")/.."
source scripts/setup.sh
source bench/xvfb.sh
source bench/measure.sh
ensure_packages libbenchmark-dev xvfb xauth xdotool jq dbus-daemon

# Beside build/, so that measuring neither waits for nor disturbs the everyday build. The
# viewer's target brings its run folder with it: Zodra.dat and the three pictures.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZODRA_DEV_TOOLS=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target Zodra animations_bench gather_floor hello_world paint_floor \
    map_time
cd build-bench/bin

# The benchmarks too are started in the background with their id in running.
BUS_PID=""
work=$(mktemp -d)
trap 'end_measuring $BUS_PID' EXIT
trap 'exit 130' INT TERM HUP

# Each figure's runs go to $work/FIGURE.viewer and $work/FIGURE.floor, one number a line.

# Runs a benchmark program 5 times over and adds each repetition's time in milliseconds.
repetitions() { # file program [option...]
    local file=$1 json="$work/$1.json"
    shift
    "$@" --benchmark_repetitions=5 --benchmark_out="$json" --benchmark_out_format=json \
        >/dev/null &
    running=$!
    wait "$running"
    running=""
    jq -r '.benchmarks[] | select(.run_type == "iteration" and (.error_occurred | not))
        | .real_time * {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[.time_unit]' \
        "$json" >>"$work/$file"
}

# Memory the program has made for itself (heap, stacks), not the libraries it shares with
# every other Qt program, a second after its window shows.
anonymous_memory() { # file class program
    launch "$2" "$3"
    sleep 1
    awk '/^RssAnon:/ { print $2 }' "/proc/$running/status" >>"$work/$1"
    stop "$2"
}

# The CPU share of one core, from the CPU time over the seconds measured.
cpu_share() { # file class program
    cpu_time "$1.time" "$2" "$3"
    awk -v s="$seconds" 'END { print 100 * $1 / s }' "$work/$1.time" >>"$work/$1"
}

# The CPU time all of a program's threads have had, in nanoseconds, by the scheduler's own
# count: a window nobody sees costs far less than the clock's ticks could tell.
cpu_nanoseconds() { # pid
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}

# The CPU share of one core while the program's window cannot be seen, or, told "shown", while
# it stands idle on screen. There being no window manager, "minimized" unmaps the window as a
# window manager does when it minimizes one, and "covered" shows a window of the same size over
# it: the hello world, which stays shown meanwhile.
unseen_cpu_share() { # file class program how
    launch "$2" "$3"
    sleep 2 # past start-up
    local window cover="" x y width height
    window=$(xdotool search --onlyvisible --class "^$2\$" | head -n 1)
    case $4 in
        minimized)
            xdotool windowunmap --sync "$window"
            ;;
        covered)
            eval "$(xdotool getwindowgeometry --shell "$window")"
            ./hello_world -geometry "${WIDTH}x${HEIGHT}+${X}+${Y}" 2>/dev/null &
            cover=$!
            until visible ZodraHelloWorld; do sleep 0.01; done
            ;;
    esac
    sleep 1 # past what the change itself brings about
    local before after
    before=$(cpu_nanoseconds "$running")
    sleep "$seconds"
    after=$(cpu_nanoseconds "$running")
    awk -v ns=$((after - before)) -v s="$seconds" 'BEGIN { print 100 * ns / 1e9 / s }' >>"$work/$1"
    if [ -n "$cover" ]; then
        kill "$cover" 2>/dev/null || true
        wait "$cover" 2>/dev/null || true
    fi
    stop "$2"
}

# Starts a session bus of its own and gives its address to every program started afterwards.
start_session_bus() {
    local address="$work/bus-address"
    # What it says goes aside: unprivileged, it warns that it cannot raise its file limit.
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$address" \
        2>"$work/bus-errors" &
    BUS_PID=$!
    local deadline=$((SECONDS + 10))
    until [ -s "$address" ]; do
        if ! kill -0 "$BUS_PID" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
            echo "compare: the session bus did not start:" >&2
            cat "$work/bus-errors" >&2
            return 1
        fi
        sleep 0.01
    done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address")
    export DBUS_SESSION_BUS_ADDRESS
}

# In turns, so that a busy spell on the machine falls on both.
echo "compare: rotation frame, 15 repetitions of each benchmark, 5 at a time in turn"
for _ in $(seq 3); do
    repetitions rotation.viewer ./animations_bench --benchmark_filter='^BM_RotationFrame$'
    repetitions rotation.floor ./gather_floor
done
for file in rotation.viewer rotation.floor; do
    [ "$(wc -l <"$work/$file")" -eq 15 ] || {
        echo "compare: $file has $(wc -l <"$work/$file") repetitions, not 15" >&2
        exit 1
    }
done

start_xvfb
start_session_bus

# Qt's accessibility connects to the session bus when a window's first text is set: the
# viewer's before its window maps, the hello world's, which has no text, just after. With no
# bus to find, the bus library tries to start one for the display (autolaunch), which in a
# desktop session it never does: 3 to 7 ms more before the viewer's window maps, by the medians
# here. The goal is held to the start in a session; the start alone is shown beside it.
echo "compare: start to window shown, 15 starts of each program in turn, under Xvfb"
for _ in $(seq 15); do
    start_time start.viewer Zodra Zodra
    start_time start.floor ZodraHelloWorld hello_world
done
echo "compare: the same with no session bus, 15 starts of each program in turn"
for _ in $(seq 15); do
    start_time alone.viewer Zodra Zodra alone
    start_time alone.floor ZodraHelloWorld hello_world alone
done

echo "compare: anonymous memory once shown, 5 runs of each program in turn"
for _ in $(seq 5); do
    anonymous_memory memory.viewer Zodra Zodra
    anonymous_memory memory.floor ZodraHelloWorld hello_world
done

echo "compare: CPU while the main window animates, 3 runs of $seconds s of each program in turn"
for _ in $(seq 3); do
    cpu_share cpu.viewer Zodra Zodra
    cpu_share cpu.floor ZodraPaintFloor paint_floor
done

echo "compare: CPU while the main window cannot be seen, beside an idle Qt window, 3 runs of" \
    "$seconds s of each in turn"
for _ in $(seq 3); do
    unseen_cpu_share minimized.viewer Zodra Zodra minimized
    unseen_cpu_share covered.viewer Zodra Zodra covered
    unseen_cpu_share idle.floor ZodraHelloWorld hello_world shown
done
cp "$work/idle.floor" "$work/minimized.floor"
cp "$work/idle.floor" "$work/covered.floor"

# The median, smallest and largest of a file's numbers.
summary() { # file
    LC_ALL=C sort -g "$1" | LC_ALL=C awk '{ v[NR] = $1 } END {
        print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1], v[NR]
    }'
}

# A goal in times ("3x") is met by the ratio of the medians; one in percent ("1.0%"), by the
# viewer's own median, whatever its floor. Either way the goal's number is its leading part.
# A figure shown for its own sake has the goal "-".
row() { # figure number-format name goal
    local viewer floor="-"
    viewer=$(summary "$work/$3.viewer")
    [ ! -e "$work/$3.floor" ] || floor=$(summary "$work/$3.floor")
    LC_ALL=C awk -v figure="$1" -v f="$2" -v viewer="$viewer" -v floor="$floor" -v goal="$4" '
        function cell(values,   v) {
            if (values == "-") return "-"
            split(values, v, " ")
            return sprintf(f " (" f "-" f ")", v[1], v[2], v[3])
        }
        BEGIN {
            split(viewer, v, " ")
            ratio = "-"
            if (floor != "-") {
                split(floor, fl, " ")
                if (fl[1] > 0)
                    ratio = sprintf("%.2fx", v[1] / fl[1])
            }
            # A ratio that cannot be taken (no floor, or a floor of nothing) meets no goal.
            if (goal == "-")
                met = "-"
            else if (goal ~ /%$/)
                met = v[1] <= goal + 0 ? "yes" : "no"
            else
                met = ratio != "-" && v[1] / fl[1] <= goal + 0 ? "yes" : "no"
            printf "%-31s | %-27s | %-27s | %-6s | %-7s | %s\n", figure, cell(viewer), cell(floor),
                ratio, goal == "-" ? "-" : "<= " goal, met
        }'
}

echo
printf "%-31s | %-27s | %-27s | %-6s | %-7s | %s\n" figure "viewer median (min-max)" \
    "floor median (min-max)" ratio goal met
row "rotation frame, ms" "%.4f" rotation 3x
row "start to window shown, ms" "%.0f" start 1.3x
row "  the same with no session bus" "%.0f" alone -
row "anonymous memory shown, kB" "%.0f" memory 2x
row "CPU animating, % of a core" "%.2f" cpu 1.15x
row "CPU minimized, % of a core" "%.3f" minimized 0.05%
row "CPU covered, % of a core" "%.3f" covered 0.05%
