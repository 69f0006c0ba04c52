#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the viewer with its main window animating for a while (20 s unless told otherwise) on an
# X server of its own (Xvfb) and reports the CPU time the operating system accounted to it, as
# a share of one core.
#   bench/cpu_usage.sh [SECONDS]      (after ./run or ./test has built build/bin)
set -euo pipefail
seconds=${1:-20}
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages xvfb xauth xdotool
cd build/bin
[ -x ./Zodra ] || { echo "cpu_usage: build/bin/Zodra is missing; build first" >&2; exit 1; }

source ../../bench/xvfb.sh
source ../../bench/measure.sh
work=$(mktemp -d)
trap end_measuring EXIT
trap 'exit 130' INT TERM HUP
start_xvfb

cpu_time cpu Zodra Zodra
awk -v s="$seconds" '{
    printf "viewer under Xvfb, %d s animating: %.2f s CPU, %.1f%% of one core\n", s, $1, 100 * $1 / s
}' "$work/cpu"
