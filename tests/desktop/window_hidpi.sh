#!/usr/bin/env bash
# Starts the real game under a virtual X display at 96 dpi and then at 200 % and 150 %, the way
# desktops ask for them (Xft.dpi, QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS), and checks that the
# window is drawn at the scale's pixels and, brought back to 96 dpi, looks like the 96-dpi window.
# usage: window_hidpi.sh MORVANEL_BINARY
set -euo pipefail
game=$1
source "$(dirname "$0")/common.sh"
# -noreset keeps the X resources (Xft.dpi) from one client to the next.
start_xvfb -noreset -screen 0 1280x800x24

# Starts the game with the given environment, waits for its window and takes its picture;
# prints the window's size.
shoot() {
  local picture=$1
  shift
  env -u QT_QPA_PLATFORM "$@" "$game" >"$work/game.log" 2>&1 &
  local pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvanel$' | head -n 1) ||
    fail "no window titled Morvanel appeared ($*)"
  sleep 0.7
  import -window "$window" "$picture"
  xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# The largest difference of the average colour of the 8 x 8 tiles of two pictures: small where
# only the smoothing of edges differs, large where something is missing, moved or grown.
tile_difference() {
  "${magick[@]}" "$1" -scale 12.5% "$work/a.miff"
  "${magick[@]}" "$2" -scale 12.5% "$work/b.miff"
  "${magick[@]}" "$work/a.miff" "$work/b.miff" -compose difference -composite -colorspace gray \
    -format '%[fx:maxima]' info:
}

echo 'Xft.dpi: 96' | xrdb -merge
size=$(shoot "$work/once.png" env)
[ "$size" = 469x219 ] || fail "at 96 dpi the window is $size, not 469x219"

check() {
  local what=$1 expected=$2
  shift 2
  local size
  size=$(shoot "$work/scaled.png" "$@")
  case " $expected " in
  *" $size "*) ;;
  *) fail "$what: the window is $size, expected $expected" ;;
  esac
  "${magick[@]}" "$work/scaled.png" -filter box -resize '469x219!' "$work/back.png"
  local difference
  difference=$(tile_difference "$work/once.png" "$work/back.png")
  awk -v d="$difference" 'BEGIN { exit !(d < 0.12) }' ||
    fail "$what: brought back to 96 dpi the window differs by $difference"
  echo "$what: $size, differs from the 96-dpi window by $difference"
}

check "QT_SCALE_FACTOR=2" "938x438" QT_SCALE_FACTOR=2
check "QT_SCREEN_SCALE_FACTORS=2" "938x438" QT_SCREEN_SCALE_FACTORS=2
echo 'Xft.dpi: 144' | xrdb -merge
check "Xft.dpi 144" "703x328 704x328 703x329 704x329" env
echo 'Xft.dpi: 192' | xrdb -merge
check "Xft.dpi 192" "938x438" env
