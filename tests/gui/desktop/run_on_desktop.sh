#!/usr/bin/env bash
# Runs a window test binary on a real window system: "twm" (Xvfb with the twm window manager) or "weston"
# (weston's headless backend, the window on Wayland). Usage: run_on_desktop.sh twm|weston BINARY [ARGS...]
# Each display server gets up to 30 s to come up, as a loaded CI machine may need.
set -euo pipefail
mode=$1
shift
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

case "$mode" in
twm)
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 600); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$work/display")"
  for _ in $(seq 600); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
  LC_ALL=C twm -f "$(dirname "$0")/twmrc" >"$work/wm.log" 2>&1 &
  pids+=($!)
  # twm is ready once it has made its own windows (children of the root).
  for _ in $(seq 600); do xwininfo -root -children 2>/dev/null | grep -q '[1-9][0-9]* child' && break
    sleep 0.05; done
  kill -0 "${pids[-1]}" || { cat "$work/wm.log" >&2; exit 1; }
  export QT_QPA_PLATFORM=xcb
  ;;
weston)
  socket="vkm-test-$$"
  weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1600 --height=1000 \
    >"$work/weston.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 600); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.05; done
  export WAYLAND_DISPLAY="$socket"
  export QT_QPA_PLATFORM=wayland
  unset DISPLAY
  ;;
*)
  echo "usage: $0 twm|weston BINARY [ARGS...]" >&2
  exit 2
  ;;
esac
export VKM_DESKTOP="$mode"
"$@"
