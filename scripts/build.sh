#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1), with any further arguments passed to CMake's
# configure step. SB_TARGET=name builds just that target (./play builds only the game). Uses ccache when it is
# installed, with paths relative to the checkout, so several checkouts of the project share one cache.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
jobs="$(nproc 2>/dev/null || echo 2)"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
if [ -n "${SB_TARGET:-}" ]; then
  cmake --build "$dir" -j"$jobs" --target "$SB_TARGET"
else
  cmake --build "$dir" -j"$jobs"
fi
