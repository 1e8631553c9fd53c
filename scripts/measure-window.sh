#!/usr/bin/env bash
# Measures the game in a real X11 window (a private Xvfb) with SDL's software
# renderer: the time from start to the first drawn frame (with an empty cache
# folder, then with the cache the first run left), the CPU the game takes while it
# idles on the board, and its peak memory.
#   scripts/measure-window.sh [path/to/mergefront] [idle seconds, default 10] [settle seconds, default 9]
# Needs Xvfb (Debian: xvfb) and GNU time (Debian: time); scripts/install-deps.sh
# installs both. Sound goes to SDL's dummy driver (the clips are still made).
# How it measures:
#   start:  the log line "first frame drawn N ms after the program was loaded" of
#           `mergefront --frames 1`, and GNU time's wall clock of the same run
#           (start to exit);
#   idle:   user + system time of the running game from /proc/PID/stat (fields 14
#           and 15, in clock ticks) over the idle seconds, once the settle seconds
#           after its start are over (the splash scene opens the board after 6 s);
#   memory: GNU time's "Maximum resident set size" of that idle run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/release/mergefront}
idle=${2:-10}
settle=${3:-9}
[[ -x "$bin" ]] || { echo "measure-window.sh: no program at $bin (scripts/build.sh release)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "measure-window.sh: needs Xvfb (scripts/install-deps.sh)" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "measure-window.sh: needs GNU time (scripts/install-deps.sh)" >&2; exit 2; }

work=$(mktemp -d)
xvfb=""
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A private X server on the first free display number.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export XDG_CACHE_HOME="$work/cache"
echo "display $DISPLAY, renderer $SDL_RENDER_DRIVER, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"

# A returning player with three heroes on the board.
data="$work/data"
for setting in "FirstGame int 1" "Tutorial int 1" "TutorialSkill int 1" \
               "ListContainerPlayer string 0,0,near,1_1,0,far,0_2,0,phep,0"; do
  # shellcheck disable=SC2086
  "$bin" --data-dir "$data" prefs set $setting
done

first_frame() {
  /usr/bin/time -f "wall %e s, peak %M KB" "$bin" --data-dir "$data" --frames 1 >"$work/run.out" 2>"$work/run.err"
  local ms wall
  ms=$(grep -o 'first frame drawn [0-9]* ms' "$work/run.err" | grep -o '[0-9]*')
  wall=$(grep -o 'wall .*' "$work/run.err")
  echo "$ms ms to the first frame ($wall)"
}
echo "start, empty cache:  $(first_frame)"
for i in 1 2 3 4 5; do echo "start, cache kept $i: $(first_frame)"; done

# Idle on the board.
/usr/bin/time -v "$bin" --data-dir "$data" >"$work/idle.out" 2>"$work/idle.err" &
timer=$!
game=""
for _ in $(seq 50); do game=$(pgrep -P "$timer" || true); [[ -n "$game" ]] && break; sleep 0.1; done
[[ -n "$game" ]] || { echo "measure-window.sh: the game did not start" >&2; cat "$work/idle.err" >&2; exit 1; }
sleep "$settle"
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks)
sleep "$idle"
after=$(ticks)
kill -TERM "$game"
wait "$timer" || true
hz=$(getconf CLK_TCK)
awk -v d=$((after - before)) -v hz="$hz" -v s="$idle" \
  'BEGIN { printf "idle on the board: %.1f %% of one core over %d s\n", 100 * d / hz / s, s }'
grep "Maximum resident set size" "$work/idle.err" | sed 's/^\s*/peak memory: /'
