#!/usr/bin/env bash
# Builds the LAS loader's fuzz target with clang-14 and runs it for a fixed
# time (FUZZ_SECONDS, default 60), starting from the public LAS files when
# they are there. BUILD_DIR (default: build-fuzz in the source tree) holds
# the build, the corpus and any crash files.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build_dir=${BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
shared=${TELVAN_SHARED_DIR:-$root/../shared}

cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build_dir"

corpus=$build_dir/corpus
mkdir -p "$corpus" "$build_dir/crashes"
# The public files are read where they are, as a second corpus that the
# fuzzer reads but never writes to; what it finds goes into its own.
seeds=()
if [[ -d $shared/las ]]; then
  seeds+=("$shared/las")
fi
# A few seeds of its own, so that a machine without the shared files fuzzes
# from something that reads.
printf '~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n NULL. -999.25 :\n~C\n DEPT.M :\n GR.GAPI :\n~A\n100 1\n101 -\n' \
  >"$corpus/seed_v2.las"
printf '~V\n VERS. 3.0 :\n DLM. COMMA :\n~C\n DEPT.M : {F}\n T. : {S}\n~A\n1,"a, b"\n2,,\n' >"$corpus/seed_v3.las"
printf '~V\n VERS. 1.2 :\n WRAP. YES :\n~C\n D.M :\n A. :\n B. :\n~A\n1\n 2\n 3\n2\n 4 5\n' >"$corpus/seed_wrap.las"

cd "$build_dir/crashes"
"$build_dir/telvan_fuzz_las" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 -timeout=10 \
  -print_final_stats=1 "$corpus" "${seeds[@]}"
