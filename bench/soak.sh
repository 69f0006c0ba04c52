#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long run of the viewer under Xvfb, driven from outside with xdotool as a person would:
# dates typed into the fields, valid and invalid in turn, the enter picture clicked, and the
# results window (by "Возврат") or the message box (by Enter) closed again, over and over.
# Reports the requests made, the viewer's resident memory at the start and at the end, its
# CPU share, and whether the run folder holds exactly the files it held before.
#   bench/soak.sh [SECONDS]      (600 unless told; after ./run or ./test has built build/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages xvfb xauth xdotool
duration=${1:-600}
cd build/bin
[ -x ./Zodra ] || { echo "soak: build/bin/Zodra is missing; build first" >&2; exit 1; }

snapshot() { find . -type f -exec md5sum {} + | sort -k 2; }
before=$(snapshot)

source ../../bench/xvfb.sh
errors=$(mktemp)
viewer="" XVFB_PID=""
trap 'kill $viewer $XVFB_PID 2>/dev/null || true; rm -f "$errors"' EXIT
trap 'exit 130' INT TERM HUP
start_xvfb
./Zodra 2>"$errors" &
viewer=$!

windows() { xdotool search --onlyvisible --class Zodra 2>/dev/null || true; }
wait_windows() { # count
    for _ in $(seq 300); do [ "$(windows | wc -w)" -eq "$1" ] && return 0; sleep 0.01; done
    echo "soak: expected $1 windows, see $(windows | wc -w)" >&2
    return 1
}
wait_windows 1
main=$(windows)
eval "$(xdotool getwindowgeometry --shell "$main")"
mainX=$X
mainY=$Y

rss() { awk '/VmRSS/ { print $2 }' "/proc/$viewer/status"; }
ticks() { awk '{ print $14 + $15 }' "/proc/$viewer/stat"; }
field() { # x-offset text
    xdotool mousemove $((mainX + $1)) $((mainY + 447)) click 1 key ctrl+a BackSpace
    [ -z "$2" ] || xdotool type --delay 1 "$2"
}

# Day, month, year; the invalid ones get a message box instead of the results.
dates=("15 08 1985" "7 08 1985" "29 02 1984" "32 01 2000" "31 02 abcd" "01 13 1999" "20 02 2015"
       "01 01 19" "31 12 1919" "" )
requests=0
results=0
messages=0
start_rss=""
start_ticks=$(ticks)
end=$((SECONDS + duration))
while [ $SECONDS -lt $end ]; do
    read -r day month year <<<"${dates[requests % ${#dates[@]}]}"
    [ -n "${SOAK_TRACE:-}" ] && echo "request $requests: ${day:-} ${month:-} ${year:-}" >&2
    field 104 "${day:-}"
    field 240 "${month:-}"
    field 384 "${year:-}"
    xdotool mousemove $((mainX + 170)) $((mainY + 534)) click 1
    wait_windows 2
    other=$(windows | grep -vx "$main")
    eval "$(xdotool getwindowgeometry --shell "$other")"
    if [ "$WIDTH" -eq 821 ]; then
        xdotool mousemove $((X + 704)) $((Y + 676)) click 1
        results=$((results + 1))
    else
        # The box takes keys once it is fully up; until it has gone, Enter is pressed again.
        for _ in $(seq 50); do
            xdotool key --window "$other" Return 2>/dev/null || true
            [ "$(windows | wc -w)" -eq 1 ] && break
            sleep 0.02
        done
        messages=$((messages + 1))
    fi
    wait_windows 1
    requests=$((requests + 1))
    # Memory is first taken once both windows and every font have been in use.
    [ -z "$start_rss" ] && [ "$requests" -eq ${#dates[@]} ] && start_rss=$(rss)
done
end_ticks=$(ticks)
end_rss=$(rss)
kill "$viewer"
wait "$viewer" 2>/dev/null || true

after=$(snapshot)
hz=$(getconf CLK_TCK)
echo "soak: $duration s, $requests requests ($results results windows, $messages message boxes)"
echo "soak: resident memory $start_rss kB after the first ${#dates[@]} requests, $end_rss kB at the end:" \
     "growth $(( (end_rss - start_rss) )) kB"
awk -v t=$((end_ticks - start_ticks)) -v hz="$hz" -v s="$duration" \
    'BEGIN { printf "soak: CPU %.1f s, %.1f%% of one core\n", t / hz, 100 * t / hz / s }'
if [ "$before" = "$after" ]; then
    echo "soak: the run folder holds exactly the files it held before"
else
    echo "soak: the run folder changed:"; diff <(echo "$before") <(echo "$after") || true
    exit 1
fi
if grep -v XDG_RUNTIME_DIR "$errors" | grep -q .; then
    echo "soak: the viewer wrote to stderr:"; cat "$errors"
fi
