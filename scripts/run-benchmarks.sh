#!/usr/bin/env bash
# Runs every benchmark binary in DIR and prints its figures.
set -euo pipefail
dir=$1
shopt -s nullglob
for b in "$dir"/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
