#!/usr/bin/env bash
# The end-to-end comparison with the scripted peer (pandas + matplotlib,
# ../shared/bench/peer_mpl.py): the same 200,000-row log, the same plot to a
# 4000-pixel-high PNG, both programs run in turn in one go, RUNS times each.
# Prints the median wall time and the largest peak memory of each, and the
# peer's time over ours; our SVG and PDF of the plot are timed beside them.
#
#   bench/compare_peer.sh                  # every core
#   CPUS=0,1 bench/compare_peer.sh         # both programs on two cores
#   BEFORE=/old/build/bin/telvan bench/compare_peer.sh   # an older build too
#
# BUILD_DIR (default build), RUNS (default 5), LAS (default: made with
# gen_las.py in the temporary folder), PEER_DIR (default ../shared/bench).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
case $build in /*) ;; *) build=$root/$build ;; esac
peer_dir=${PEER_DIR:-$root/../shared/bench}
runs=${RUNS:-5}
telvan=$build/bin/telvan
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
las=${LAS:-${TMPDIR:-/tmp}/telvan-bench-200000.las}
[[ -s $las ]] || /usr/bin/python3 "$peer_dir/gen_las.py" 200000 "$las"
[[ -x $telvan ]] || { echo "compare_peer: build $telvan first" >&2; exit 1; }

pin=()
[[ -n ${CPUS:-} ]] && pin=(taskset -c "$CPUS")

# name, then the command; appends "seconds kilobytes" to $work/name
run() {
  local name=$1
  shift
  local t0 t1
  t0=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/$name.mem" "${pin[@]}" "$@" >/dev/null 2>"$work/$name.err" ||
    { echo "compare_peer: $name failed:" >&2; cat "$work/$name.err" >&2; exit 1; }
  t1=$(date +%s%N)
  echo "$(( (t1 - t0) / 1000 )) $(tail -1 "$work/$name.mem")" >>"$work/$name"
}

for ((i = 0; i < runs; ++i)); do
  run peer /usr/bin/python3 "$peer_dir/peer_mpl.py" "$las" "$work/peer.png" --height 4000
  run png "$telvan" render "$las" --layout auto --height 4000 -o "$work/ours.png"
  run svg "$telvan" render "$las" --layout auto --height 4000 -o "$work/ours.svg"
  run pdf "$telvan" render "$las" --layout auto --height 4000 -o "$work/ours.pdf"
  if [[ -n ${BEFORE:-} ]]; then
    run before "$BEFORE" render "$las" --layout auto --height 4000 -o "$work/before.png"
  fi
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
peer=$(cut -d' ' -f1 "$work/peer" | median)
echo "log: $las ($(stat -c %s "$las") bytes), $runs runs each${CPUS:+, on cores $CPUS}, load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-26s %10s %12s %8s %12s\n' "" "wall (s)" "peak (MiB)" "ratio" "file (bytes)"
for name in peer png svg pdf ${BEFORE:+before}; do
  wall=$(cut -d' ' -f1 "$work/$name" | median)
  mem=$(cut -d' ' -f2 "$work/$name" | sort -n | tail -1)
  case $name in
    peer) label="peer (pandas+matplotlib)" file=$work/peer.png ;;
    before) label="before: render .png" file=$work/before.png ;;
    *) label="telvan render .$name" file=$work/ours.$name ;;
  esac
  awk -v l="$label" -v w="$wall" -v m="$mem" -v p="$peer" -v f="$(stat -c %s "$file")" \
    'BEGIN {printf "%-26s %10.3f %12.1f %7.1fx %12d\n", l, w / 1e6, m / 1024, p / w, f}'
done
