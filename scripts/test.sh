#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build and an
# address+undefined sanitizer build in which any finding fails the run. Then the fuzz
# build runs each fuzz target over its corpus and a short burst of new inputs; each
# target counts as one test.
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

# Each target reads its corpus, then tries this many new inputs; what it finds goes to a
# scratch folder, never into the repository.
fuzz_runs=2000

run_fuzz() {
  echo "== fuzz build"
  "$root/scripts/build.sh" fuzz || { status=1; return; }
  echo "== fuzz targets"
  local scratch source target passed=0 failed=0
  scratch=$(mktemp -d)
  for source in "$root"/fuzz/*_fuzz.cpp; do
    target=$(basename "$source" _fuzz.cpp)
    mkdir -p "$scratch/$target/new"
    if "$root/build/fuzz/fuzz/mf_fuzz_$target" -runs=$fuzz_runs -timeout=10 \
      -artifact_prefix="$scratch/$target/" "$scratch/$target/new" "$root/fuzz/corpus/$target" \
      >"$scratch/$target/log" 2>&1; then
      echo "fuzz $target: passed"
      passed=$((passed + 1))
    else
      echo "fuzz $target: FAILED"
      grep -E 'ERROR|broken promise|runtime error|SUMMARY' "$scratch/$target/log" | head -n 10
      local f
      for f in "$scratch/$target"/crash-* "$scratch/$target"/timeout-* "$scratch/$target"/leak-*; do
        [ -e "$f" ] || continue
        echo "fuzz $target: input that failed (base64):"
        base64 "$f" | head -n 20
      done
      failed=$((failed + 1))
    fi
  done
  rm -rf "$scratch"
  if [ $((passed + failed)) -eq 0 ]; then
    echo "fuzz: no target ran" >&2
    status=1
  fi
  total_passed=$((total_passed + passed))
  total_failed=$((total_failed + failed))
  [ "$failed" -eq 0 ] || status=1
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
run_suite release
run_suite asan
run_fuzz

echo "all builds: $total_passed passed, $total_failed failed (release, asan, fuzz)"
exit $status
