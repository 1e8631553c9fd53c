#!/usr/bin/env bash
# `cmake --install` into a temporary prefix lays out the program, its assets, the desktop
# entry, the icons and the man page; the installed program then plays a level from another
# folder with the source tree's assets switched off, so it can only have read the installed
# copy. With that copy hidden it stops with one line naming what it looked for.
# Usage: install_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/mf-install-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
fail() { echo "install test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log"; fail "cmake --install failed"; }

for f in bin/mergefront share/mergefront/heroes.json share/mergefront/nicknames.json \
  share/mergefront/animation/heroes.json share/applications/mergefront.desktop share/man/man6/mergefront.6; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/mergefront" ] || fail "bin/mergefront cannot be run"
[ ! -e "$prefix/share/mergefront/heroes.md" ] || fail "the assets' notes are installed"
if [ -d "$build/icons" ]; then  # a build with the front end paints the icons
  for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/mergefront.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    # A PNG whose header gives the size asked for.
    [ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
      fail "the ${size}x${size} icon has another size"
  done
fi

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
run() {
  env -u MERGEFRONT_ASSETS MERGEFRONT_NO_SOURCE_ASSETS=1 XDG_CACHE_HOME="$scratch/cache" \
    "$prefix/bin/mergefront" --data-dir "$scratch/data" "$@"
}
run --autoplay 1 >"$scratch/out" 2>"$scratch/err" || { cat "$scratch/out" "$scratch/err"; fail "the installed program did not play a level"; }
grep -q "^autoplay: 1 levels, " "$scratch/out" || { cat "$scratch/out"; fail "no level report"; }
grep -q "assets: $prefix/share/mergefront\$" "$scratch/data/mergefront.log" ||
  fail "the installed program did not read the installed assets"

mv "$prefix/share/mergefront" "$prefix/share/mergefront-hidden"
if run --headless --frames 5 >"$scratch/out" 2>"$scratch/err"; then fail "it started with no assets"; fi
expected="mergefront: cannot start: the game's assets are not installed: none of these is a folder: $prefix/share/mergefront (beside the program)"
[ "$(cat "$scratch/err")" = "$expected" ] || { cat "$scratch/err"; fail "not the one line expected"; }
echo "install test: passed"
