#!/usr/bin/env bash
# Times the viewer from its start to its main window shown, under Xvfb, as the median of ten
# starts. The window counts as shown once the X server reports that it mapped it (map_time).
#   bench/startup_time.sh      (after ./run or ./test has built build/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages xvfb xauth
cd build/bin
[ -x ./Zodra ] && [ -x ./map_time ] \
    || { echo "startup_time: build/bin/Zodra or map_time is missing; build first" >&2; exit 1; }

source ../../bench/xvfb.sh
start_xvfb

mapped=$(mktemp)
trap 'kill "$XVFB_PID" 2>/dev/null || true; rm -f "$mapped"' EXIT
times=()
for _ in $(seq 10); do
    ./map_time Zodra >"$mapped" &
    watcher=$!
    until [ -s "$mapped" ]; do
        sleep 0.001
    done
    start=${EPOCHREALTIME/[.,]/}
    ./Zodra 2>/dev/null &
    viewer=$!
    wait "$watcher" || { echo "startup_time: the viewer mapped no window in 30 s" >&2; exit 1; }
    times+=($((($(sed -n 2p "$mapped") - start) / 1000)))
    kill "$viewer"
    wait "$viewer" 2>/dev/null || true
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
    printf "start to main window shown, 10 starts under Xvfb: median %d ms (fastest %d, slowest %d)\n",
        (t[5] + t[6]) / 2, t[1], t[NR]
}'
