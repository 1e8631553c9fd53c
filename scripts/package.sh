#!/usr/bin/env bash
# Builds the Debian package: an optimised build of the program alone, with no fallback
# to this source tree's assets, in build/package; the .deb is left there
# (build/package/mergefront_VERSION_ARCH.deb) and its name printed.
# Install it with `apt-get install ./build/package/mergefront_*.deb`; remove it with
# `apt-get remove mergefront`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build/package"
jobs=$(nproc 2>/dev/null || echo 2)
"$root/scripts/install-deps.sh"

# The package's program must not carry this checkout's paths: the source tree fallback is
# off, and the compiler writes source paths relative to the tree.
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMF_SOURCE_ASSETS=OFF -DMF_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$root/=" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
# The program and its icons (a package is for the desktop: the build needs the front end).
cmake --build "$dir" -j "$jobs" --target mergefront mf_icons
rm -f "$dir"/mergefront_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/mergefront_*.deb
