#!/usr/bin/env bash
# Runs every fuzz target in DIR for a bounded time each; a crash fails the run.
set -euo pipefail
dir=$1
seconds=${FUZZ_SECONDS:-20}
shopt -s nullglob
targets=("$dir"/fuzz_*)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $dir" >&2; exit 1; }
for t in "${targets[@]}"; do
  [ -x "$t" ] || continue
  echo "== $(basename "$t") (${seconds}s)"
  corpus=$(mktemp -d)
  "$t" -max_total_time="$seconds" -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
  rm -rf "$corpus"
done
