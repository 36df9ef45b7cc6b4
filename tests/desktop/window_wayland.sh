#!/usr/bin/env bash
# Starts the real game on a Wayland display of its own (weston's headless compositor) through
# Qt's Wayland platform plugin, and finds its window on the compositor's screenshot: the log's
# pale yellow over the log panel's area.
# usage: window_wayland.sh MORVANEL_BINARY
set -euo pipefail
game=$1
source "$(dirname "$0")/common.sh"

export XDG_RUNTIME_DIR=$work
socket=morvanel-test
weston --backend=headless-backend.so --use-pixman --debug --width=800 --height=600 \
  --socket="$socket" >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -S "$work/$socket" ] && break; sleep 0.1; done
[ -S "$work/$socket" ] || fail "weston did not start"

env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" "$game" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)

# The log panel is 273 x 215 pixels of RGB 252, 241, 199.
for _ in $(seq 40); do
  sleep 0.25
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && WAYLAND_DISPLAY="$socket" timeout 10 weston-screenshooter) >/dev/null 2>&1 || continue
  shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n 1) || continue
  [ -n "$shot" ] || continue
  pale=$(count_pixels "$shot" 'abs(r-252/255)<0.02&&abs(g-241/255)<0.02&&abs(b-199/255)<0.02')
  if [ "$pale" -ge 50000 ]; then
    echo "the window is on the Wayland display: $pale pixels of the log's colour"
    exit 0
  fi
done
fail "no window of the game on the Wayland display"
