#!/usr/bin/env bash
# Configures and builds one variant: scripts/build.sh [release|asan]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
variant=${1:-release}
jobs=$(nproc 2>/dev/null || echo 2)

case "$variant" in
  release) dir="$root/build/release"; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan) dir="$root/build/asan"; flags=(-DCMAKE_BUILD_TYPE=Debug -DMF_SANITIZE=ON -DMF_BENCH=OFF) ;;
  *) echo "build.sh: unknown variant '$variant' (release or asan)" >&2; exit 2 ;;
esac

cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
