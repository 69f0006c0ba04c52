#!/usr/bin/env bash
# Times the viewer from its start to its main window shown, under Xvfb, as the median of ten
# starts. The window counts as shown once the X server lists it as viewable.
#   bench/startup_time.sh      (after ./run or ./test has built build/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages xvfb xauth xdotool
cd build/bin
[ -x ./Zodra ] || { echo "startup_time: build/bin/Zodra is missing; build first" >&2; exit 1; }

source ../../bench/xvfb.sh
start_xvfb
trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT

times=()
for _ in $(seq 10); do
    start=$(date +%s%N)
    ./Zodra 2>/dev/null &
    viewer=$!
    until xdotool search --onlyvisible --class Zodra >/dev/null 2>&1; do
        sleep 0.002
    done
    times+=($(( ($(date +%s%N) - start) / 1000000 )))
    kill "$viewer"
    wait "$viewer" 2>/dev/null || true
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
    printf "start to main window shown, 10 starts under Xvfb: median %d ms (fastest %d, slowest %d)\n",
        (t[5] + t[6]) / 2, t[1], t[NR]
}'
