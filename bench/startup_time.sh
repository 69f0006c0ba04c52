#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the viewer from its start to its main window shown, under Xvfb, as the median of ten
# starts. The window counts as shown once the X server reports that it mapped it (map_time).
#   bench/startup_time.sh      (after ./run or ./test has built build/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages xvfb xauth xdotool
cd build/bin
[ -x ./Zodra ] && [ -x ./map_time ] \
    || { echo "startup_time: build/bin/Zodra or map_time is missing; build first" >&2; exit 1; }

source ../../bench/xvfb.sh
source ../../bench/measure.sh
work=$(mktemp -d)
trap end_measuring EXIT
trap 'exit 130' INT TERM HUP
start_xvfb

for _ in $(seq 10); do
    start_time start Zodra Zodra
done
sort -n "$work/start" | awk '{ t[NR] = $1 } END {
    printf "start to main window shown, 10 starts under Xvfb: median %d ms (fastest %d, slowest %d)\n",
        (t[5] + t[6]) / 2, t[1], t[NR]
}'
