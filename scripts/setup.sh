#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing, then
# configures and builds. BUILD_DIR (default: build) and CMAKE_ARGS adjust the
# build; the script can be run again at any time.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
case $build_dir in /*) ;; *) build_dir=$root/$build_dir ;; esac

packages=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  # Qt's own Chinese (qtbase_zh_CN.qm) for the standard dialogs of the
  # program run in a Chinese locale; without it they stay in English
  qt6-translations-l10n
  libpugixml-dev zlib1g-dev libqpdf-dev
  fonts-wqy-zenhei fonts-dejavu-core
  poppler-utils
  # the second compiler of CI, its sanitizer runtime, and the layout check
  clang-14 libclang-rt-14-dev clang-format-14
  # an X server of the tests' own and a way to type and click in it, for the
  # tests that drive the real window as a user does
  xvfb xdotool
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}" >&2
  if [[ $(id -u) -eq 0 ]]; then
    apt_get=(apt-get)
  else
    apt_get=(sudo apt-get)
  fi
  "${apt_get[@]}" update
  DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
fi

# The developer build stops on warnings; CMAKE_ARGS may say otherwise.
# shellcheck disable=SC2086  # CMAKE_ARGS is a list of words on purpose
cmake -S "$root" -B "$build_dir" -G Ninja -DTELVAN_WERROR=ON ${CMAKE_ARGS:-}
cmake --build "$build_dir" -j"$(nproc)"
