#!/usr/bin/env bash
# Configures and builds one variant: scripts/build.sh [release|asan|fuzz]
# fuzz: clang with libFuzzer and the sanitizers, only the targets of fuzz/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
variant=${1:-release}
jobs=$(nproc 2>/dev/null || echo 2)

case "$variant" in
  release) dir="$root/build/release"; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan) dir="$root/build/asan"; flags=(-DCMAKE_BUILD_TYPE=Debug -DMF_SANITIZE=ON -DMF_BENCH=OFF) ;;
  fuzz)
    dir="$root/build/fuzz"
    export CC=clang CXX=clang++
    flags=(-DCMAKE_BUILD_TYPE=Debug -DMF_FUZZ=ON -DMF_FRONTEND=OFF -DMF_BENCH=OFF -DMF_LTO=OFF)
    ;;
  *) echo "build.sh: unknown variant '$variant' (release, asan or fuzz)" >&2; exit 2 ;;
esac

cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}" >/dev/null
if [ "$variant" = fuzz ]; then
  cmake --build "$dir" -j "$jobs" --target mf_fuzz_all
else
  cmake --build "$dir" -j "$jobs"
fi
