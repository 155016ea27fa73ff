#!/usr/bin/env bash
# Fails, naming the lines, when a tracked C++ source is not laid out as
# .clang-format says; with --fix, lays them out so in place. clang-format 14
# is the one CI has (scripts/setup.sh installs it): another version may lay
# out the same source otherwise.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == --fix ]]; then
  clang-format-14 -i "${files[@]}"
else
  clang-format-14 --dry-run -Werror "${files[@]}"
fi
