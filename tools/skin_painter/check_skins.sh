#!/usr/bin/env bash
# Paints the skin pictures into a scratch folder and compares them with the committed ones in SKIN_FOLDER:
# every picture must be exactly what the painter writes, and no picture may be left over from earlier names.
# Usage: check_skins.sh SKIN_PAINTER SKIN_FOLDER
set -euo pipefail
painter=$1
committed=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$painter" "$work/skins" >/dev/null
status=0
for picture in "$work"/skins/*.png; do
  name=$(basename "$picture")
  if ! cmp -s "$picture" "$committed/$name"; then
    echo "$name differs from the painter's output (run: skin_painter $committed)" >&2
    status=1
  fi
done
for picture in "$committed"/*.png; do
  name=$(basename "$picture")
  [ -e "$work/skins/$name" ] || { echo "$name is not painted by the painter" >&2; status=1; }
done
exit $status
