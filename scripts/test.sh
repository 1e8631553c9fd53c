#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build and an
# address+undefined sanitizer build in which any finding fails the run.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
"$root/scripts/install-deps.sh" || exit 1

total_passed=0
total_failed=0
status=0

run_suite() {
  local variant=$1 dir="$root/build/$1" log
  echo "== $variant build"
  "$root/scripts/build.sh" "$variant" || { status=1; return; }
  echo "== $variant tests"
  log=$(mktemp)
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600) | tee "$log"
  local rc=${PIPESTATUS[0]}
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  rm -f "$log"
  if [ -z "$line" ]; then
    echo "$variant: ctest ran no test" >&2
    status=1
    return
  fi
  local failed out_of
  failed=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")
  out_of=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$line")
  if [ "$out_of" -eq 0 ]; then
    echo "$variant: ctest ran no test" >&2
    status=1
  fi
  total_passed=$((total_passed + out_of - failed))
  total_failed=$((total_failed + failed))
  [ "$rc" -eq 0 ] || status=1
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
run_suite release
run_suite asan

echo "both builds: $total_passed passed, $total_failed failed"
exit $status
