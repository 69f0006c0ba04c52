#!/usr/bin/env bash
# Runs the viewer with its main window animating for a while (20 s unless told otherwise) and
# reports the CPU time the operating system accounted to it, as a share of one core.
# Under Xvfb when xvfb-run is installed, else on Qt's offscreen platform.
#   bench/cpu_usage.sh [SECONDS]      (after ./run or ./test has built build/bin)
set -euo pipefail
seconds=${1:-20}
cd "$(dirname "$0")/../build/bin"
[ -x ./Zodra ] || { echo "cpu_usage: build/bin/Zodra is missing; build first" >&2; exit 1; }

if command -v xvfb-run >/dev/null; then
    platform="Xvfb"
    xvfb-run -a -s "-screen 0 1024x768x24" ./Zodra &
else
    platform="offscreen"
    QT_QPA_PLATFORM=offscreen ./Zodra &
fi
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT

# xvfb-run starts the viewer as a child; find it.
pid=""
for _ in $(seq 50); do
    pid=$(pgrep -n -x Zodra || true)
    [ -n "$pid" ] && break
    sleep 0.1
done
[ -n "$pid" ] || { echo "cpu_usage: the viewer did not start" >&2; exit 1; }

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
sleep 2 # past start-up
before=$(ticks)
sleep "$seconds"
after=$(ticks)
kill "$pid"
hz=$(getconf CLK_TCK)
awk -v used=$((after - before)) -v hz="$hz" -v s="$seconds" -v p="$platform" 'BEGIN {
    cpu = used / hz
    printf "viewer on %s, %d s animating: %.2f s CPU, %.1f%% of one core\n", p, s, cpu, 100 * cpu / s
}'
