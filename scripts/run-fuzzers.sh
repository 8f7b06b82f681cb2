#!/usr/bin/env bash
# Runs every fuzz target in DIR for FUZZ_SECONDS each (default 20), starting from its corpus in
# fuzz/corpus/<target>/, which libFuzzer runs through first: every kept input, including the crashes kept as
# regression cases, is checked on each run. A crash fails the run and its input is written into that corpus
# folder: fix the bug and commit the input with the fix. With FUZZ_MERGE=1 the inputs that reach new code
# are merged into the corpus in the tree; otherwise they are thrown away.
set -euo pipefail
dir=$1
seconds=${FUZZ_SECONDS:-20}
corpora=$(cd "$(dirname "$0")/../fuzz/corpus" && pwd)
shopt -s nullglob
targets=("$dir"/fuzz_*)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $dir" >&2; exit 1; }
for t in "${targets[@]}"; do
  [ -x "$t" ] || continue
  name=$(basename "$t")
  corpus=$corpora/$name
  mkdir -p "$corpus"
  echo "== $name (${seconds}s, $(find "$corpus" -type f | wc -l) inputs kept)"
  found=$(mktemp -d)
  status=0
  "$t" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$corpus/" "$found" "$corpus" \
    > "$found.log" 2>&1 || status=$?
  tail -n 3 "$found.log"
  if [ "$status" -ne 0 ]; then
    grep -E "^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)" "$found.log" >&2 || true
    rm -rf "$found" "$found.log"
    exit "$status"
  fi
  if [ "${FUZZ_MERGE:-0}" = 1 ]; then
    "$t" -merge=1 "$corpus" "$found" > "$found.log" 2>&1 || { cat "$found.log" >&2; exit 1; }
  fi
  rm -rf "$found" "$found.log"
done
