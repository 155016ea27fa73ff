#!/usr/bin/env bash
# Builds the program and the plot-reader fuzzers with clang-14, libFuzzer's
# instruments and the sanitizers, and runs each fuzzer for a fixed time
# (FUZZ_SECONDS, default 60). The program's build sits in the fuzz build
# folder (FUZZ_BUILD, default build-fuzz-persist beside the source tree),
# with the fuzzers in its bin/; the corpora grow there too, and a crash
# leaves its input there and fails the run. FUZZ_JOBS bounds the build's
# jobs (default: the cores).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=${TELVAN_ROOT:-$(cd "$here/../.." && pwd)}
build=${FUZZ_BUILD:-$root/build-fuzz-persist}
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
program=$build/program

# the program as the fuzzers reach it: the plug-in, the host libraries and
# the program's code, instrumented for coverage and checked by the sanitizers
cmake -S "$root" -B "$program" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTELVAN_SANITIZE=ON -DTELVAN_BUILD_TESTS=OFF -DTELVAN_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$program" -j"$jobs"
cmake -S "$here" -B "$build/fuzzers" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTELVAN_ROOT="$root" -DTELVAN_PROGRAM_BUILD="$program" >/dev/null
cmake --build "$build/fuzzers" -j"$jobs"

mkdir -p "$build/corpus/binary" "$build/corpus/xml" "$build/seeds/binary" "$build/seeds/xml" "$build/crashes"
"$program/bin/fuzz_seeds" "$root/plugin/res/WellLog.template.xml" "$build/seeds/binary" "$build/seeds/xml"

# no display: the program's outputs draw offscreen, as `render` does
export QT_QPA_PLATFORM=offscreen
# what the system's font and platform libraries keep for the process is not ours
export LSAN_OPTIONS=suppressions=$root/.ci/lsan.supp:print_suppressions=0
status=0
for kind in binary xml; do
  echo "fuzz: $kind reader and the program's outputs for ${seconds}s" >&2
  # a huge allocation counts as a failure: damaged lengths must never be allocated
  if ! "$program/bin/fuzz_${kind}_plot" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=256 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/crashes/${kind}-" \
      "$build/corpus/$kind" "$build/seeds/$kind"; then
    status=1
  fi
done
exit $status
