#!/usr/bin/env bash
# Runs one fuzz target for a while: scripts/fuzz.sh TARGET SECONDS
# Builds the fuzz variant when needed, fuzzes a copy of fuzz/corpus/TARGET in a scratch
# folder (build/fuzz/runs/, or $MF_FUZZ_RUNS), so new inputs and crash files stay out of
# the repository, then prints the executions and any crash file. Fails on a crash.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS (targets: $(cd "$root/fuzz" && ls *_fuzz.cpp | sed 's/_fuzz\.cpp$//' | tr '\n' ' '))" >&2
  exit 2
fi
target=$1 seconds=$2
if [ ! -f "$root/fuzz/${target}_fuzz.cpp" ]; then
  echo "fuzz.sh: no target '$target' (no fuzz/${target}_fuzz.cpp)" >&2
  exit 2
fi

"$root/scripts/build.sh" fuzz >/dev/null
binary="$root/build/fuzz/fuzz/mf_fuzz_$target"

runs=${MF_FUZZ_RUNS:-$root/build/fuzz/runs}
mkdir -p "$runs"
scratch=$(mktemp -d "$runs/$target-$(date +%Y%m%d-%H%M%S)-XXXX")
mkdir -p "$scratch/corpus" "$scratch/crashes"
cp -R "$root/fuzz/corpus/$target/." "$scratch/corpus/"

echo "fuzz $target for ${seconds}s in $scratch"
set +e
(cd "$scratch" && "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$scratch/crashes/" corpus >"$scratch/fuzz.log" 2>&1)
rc=$?
set -e

executions=$(grep -E '^stat::number_of_executed_units:' "$scratch/fuzz.log" | awk '{print $2}' | tail -n 1)
echo "$target: ${executions:-?} executions, corpus $(ls "$scratch/corpus" | wc -l) inputs"
crashes=$(ls "$scratch/crashes")
if [ -n "$crashes" ] || [ "$rc" -ne 0 ]; then
  grep -E 'ERROR|broken promise|runtime error|SUMMARY' "$scratch/fuzz.log" | head -n 10
  for f in $crashes; do echo "crash file: $scratch/crashes/$f"; done
  echo "$target: fault found (log: $scratch/fuzz.log)"
  exit 1
fi
echo "$target: clean"
