#!/usr/bin/env bash
# The window's first paint and Page Down repaints of two builds, run in
# turn (A, B, A, B, ...) on one X server so that neither gets the warmer
# caches: usage  bench/window_paint.sh BUILD_A BUILD_B LOG.las [RUNS] [PAGES]
# Each build needs bin/telvan_bench_window; DISPLAY names the server
# (Xvfb :NN -screen 0 1600x1000x24).
set -euo pipefail
a=${1:?build A} b=${2:?build B} log=${3:?log} runs=${4:-5} pages=${5:-8}
for ((i = 1; i <= runs; ++i)); do
  for build in "$a" "$b"; do
    printf '%s run %d: ' "$build" "$i"
    TELVAN_BENCH_T0=$(date +%s%N) "$build/bin/telvan_bench_window" "$log" "$pages" 2>/dev/null | tr '\n' ' '
    echo
  done
done
