#!/usr/bin/env bash
# Regenerates the pictures in docs/screenshots/ from the scenario scripts kept beside
# them: each NAME.mfs runs on a fresh data folder and leaves NAME.png, one drawn frame
# of where the script left the game.
#   scripts/screenshots.sh [path/to/mergefront]   (default: builds and uses the release build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
shots="$root/docs/screenshots"

bin=${1:-}
if [[ -z "$bin" ]]; then
  "$root/scripts/build.sh" release
  bin="$root/build/release/mergefront"
fi
if [[ ! -x "$bin" ]]; then
  echo "screenshots.sh: no program at $bin" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for script in "$shots"/*.mfs; do
  name=$(basename "$script" .mfs)
  # With no display the game draws off screen with the software renderer, as it
  # does on a build machine.
  if ! env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --data-dir "$work/$name" --script "$script" \
      --screenshot "$shots/$name.png" >"$work/$name.out" 2>"$work/$name.err"; then
    echo "screenshots.sh: $name.mfs failed:" >&2
    cat "$work/$name.out" "$work/$name.err" >&2
    exit 1
  fi
  echo "docs/screenshots/$name.png"
done
