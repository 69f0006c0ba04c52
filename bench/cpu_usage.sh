#!/usr/bin/env bash
# Runs the viewer with its main window animating for a while (20 s unless told otherwise) on an
# X server of its own (Xvfb) and reports the CPU time the operating system accounted to it, as
# a share of one core.
#   bench/cpu_usage.sh [SECONDS]      (after ./run or ./test has built build/bin)
set -euo pipefail
seconds=${1:-20}
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages xvfb xauth
cd build/bin
[ -x ./Zodra ] || { echo "cpu_usage: build/bin/Zodra is missing; build first" >&2; exit 1; }

source ../../bench/xvfb.sh
start_xvfb
./Zodra 2>/dev/null &
viewer=$!
trap 'kill "$viewer" "$XVFB_PID" 2>/dev/null || true' EXIT

ticks() { awk '{ print $14 + $15 }' "/proc/$viewer/stat"; }
sleep 2 # past start-up
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
awk -v used=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN {
    cpu = used / hz
    printf "viewer under Xvfb, %d s animating: %.2f s CPU, %.1f%% of one core\n", s, cpu, 100 * cpu / s
}'
