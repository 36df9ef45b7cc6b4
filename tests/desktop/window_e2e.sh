#!/usr/bin/env bash
# Starts the real game under a virtual X display, waits for its window, reads its hints to the
# window manager, clicks the centre cell as a player would and finds the computer's reply on a
# screenshot: two cells with a coin. Then Ctrl+Q closes the window, and the game must end cleanly: status 0 and, in a sanitizer build,
# no report (the sanitizers report at the end of the run).
# usage: window_e2e.sh MORVANEL_BINARY
set -euo pipefail
game=$1
source "$(dirname "$0")/common.sh"
start_xvfb -screen 0 800x600x24

env -u QT_QPA_PLATFORM "$game" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
# Only the visible window: Qt also makes an unmapped helper window of the same title.
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvanel$' | head -n 1) ||
  fail "no window titled Morvanel appeared"

# A window of fixed size offers no maximising: the Motif hints that window managers read name
# minimising and closing among its functions and buttons, and not maximising (0x10, 0x40).
hints=$(xprop -id "$window" _MOTIF_WM_HINTS) || fail "the window has no Motif hints"
read -r flags functions decorations _ <<<"$(sed 's/.*= //; s/,/ /g' <<<"$hints")"
(( (flags & 3) == 3 && (functions & 0x10) == 0 && (decorations & 0x40) == 0 &&
   (functions & 0x28) == 0x28 && (decorations & 0x20) == 0x20 )) ||
  fail "the window's hints offer maximising, or lack minimising or closing: $hints"
echo "the window offers minimising and closing, and no maximising"

# The cell b2 (column 1, row 1) lies at 33..62, 53..82 in the window.
sleep 0.5
xdotool mousemove --window "$window" 48 68 click 1

# Count the cells that show a coin: blue or red digits on the grey button face.
coins_shown() {
  import -window "$window" "$work/shot.png" 2>/dev/null || return 1
  local count=0 column row
  for column in 0 1 2; do
    for row in 0 1 2; do
      local x=$((column * 30 + 3 + 6)) y=$((row * 30 + 23 + 6))
      local coloured
      coloured=$(count_pixels "$work/shot.png" 'abs(r-g)>0.4||abs(b-g)>0.4' \
        -crop "18x18+$x+$y" +repage) || return 1
      [ "$coloured" -ge 4 ] && count=$((count + 1))
    done
  done
  echo "$count"
}
for _ in $(seq 40); do
  shown=$(coins_shown || echo 0)
  if [ "$shown" = 2 ]; then
    echo "the reply is on the board: $shown cells show coins"
    xdotool windowfocus --sync "$window" key ctrl+q
    status=0
    timeout 20 tail --pid="$game_pid" -f /dev/null || fail "Ctrl+Q did not end the game"
    wait "$game_pid" || status=$?
    [ "$status" = 0 ] || fail "the game ended with status $status"
    # A sanitizer build reports into the game's output; any report fails the run.
    ! grep -q -E "Sanitizer|runtime error:" "$work/game.log" || fail "the game reported errors"
    echo "Ctrl+Q closed the window; the game ended with status 0"
    exit 0
  fi
  sleep 0.25
done
cp "$work/shot.png" /tmp/morvanel-e2e-failure.png 2>/dev/null || true
fail "expected 2 cells with coins after one click, saw ${shown:-none} (screenshot in /tmp/morvanel-e2e-failure.png)"
