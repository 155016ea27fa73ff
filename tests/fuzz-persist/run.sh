#!/usr/bin/env bash
# Builds the plot-reader fuzzers with clang-14 and runs each for a fixed
# time (FUZZ_SECONDS, default 60). The corpora grow in the build folder
# (FUZZ_BUILD, default build-fuzz-persist beside the source tree); a crash
# leaves its input there and fails the run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=${TELVAN_ROOT:-$(cd "$here/../.." && pwd)}
build=${FUZZ_BUILD:-$root/build-fuzz-persist}
seconds=${FUZZ_SECONDS:-60}

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTELVAN_ROOT="$root" >/dev/null
cmake --build "$build" -j"$(nproc)"

mkdir -p "$build/corpus/binary" "$build/corpus/xml" "$build/seeds/binary" "$build/seeds/xml" "$build/crashes"
"$build/fuzz_seeds" "$root/plugin/res/WellLog.template.xml" "$build/seeds/binary" "$build/seeds/xml"

status=0
for kind in binary xml; do
  echo "fuzz: $kind reader for ${seconds}s" >&2
  # a huge allocation counts as a failure: damaged lengths must never be allocated
  if ! "$build/fuzz_${kind}_plot" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=256 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$build/crashes/${kind}-" \
      "$build/corpus/$kind" "$build/seeds/$kind"; then
    status=1
  fi
done
exit $status
