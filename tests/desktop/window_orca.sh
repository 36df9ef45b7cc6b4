#!/usr/bin/env bash
# The real game under the screen reader Orca, as a blind player hears it: a private desktop
# session (a virtual X display, a session bus, the accessibility bus, a window manager, the
# speech server on espeak-ng with a silent audio output, and Orca writing its debug log), the
# game started in it, keys pressed as a player would, and what Orca speaks read back from its
# log. Everything is started here and stopped on exit. MORVANEL_ORCA_LANGUAGE=de runs the whole
# desktop in German (a German locale of the test's own, LANG and LANGUAGE): the game's sentences
# are expected in German, and Orca, whose own words are German then too, must speak them with
# its German voice.
# usage: window_orca.sh MORVANEL_BINARY
set -euo pipefail
game=$1
language=${MORVANEL_ORCA_LANGUAGE:-en}

# Orca refuses to start while another Orca of the same user runs anywhere on the machine, a
# finished one that is not yet reaped included. In a process namespace of its own the test
# sees only its own processes, and whatever it leaves running ends with it.
if [ -z "${MORVANEL_ORCA_NAMESPACE:-}" ] && unshare --pid --fork --mount-proc true 2>/dev/null; then
  MORVANEL_ORCA_NAMESPACE=1 exec unshare --pid --fork --mount-proc --kill-child -- "$0" "$@"
fi
source "$(dirname "$0")/common.sh"
# Without a namespace of its own (inside a chroot, say) the test waits a while for the Orca of
# the test before it, which may still be on its way out.
for ((waited = 0; waited < 20; waited++)); do
  pgrep -u "$(id -u)" -x orca >/dev/null || break
  sleep 0.5
done
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "SKIP: another Orca of this user is running; Orca allows one at a time" >&2
  exit 77
fi

start_xvfb -screen 0 800x600x24

# A home of its own: nobody's settings, and the speech server's socket in a private runtime
# folder.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
export GSETTINGS_BACKEND=memory
unset QT_QPA_PLATFORM QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS
# Another language is the desktop's: a locale compiled into the test's own folder (LOCPATH), so
# that the system needs none generated. English is the desktop's whatever the caller's is.
if [ "$language" = en ]; then
  export LANG=C.UTF-8
  unset LANGUAGE LC_ALL LC_MESSAGES
else
  case $language in
  de) locale_name=de_DE ;;
  *) fail "no locale for the language $language" ;;
  esac
  mkdir -p "$work/locale"
  localedef -i "$locale_name" -f UTF-8 "$work/locale/$locale_name.UTF-8" 2>"$work/localedef.log" ||
    fail "could not compile the locale $locale_name.UTF-8"
  export LOCPATH=$work/locale
  # (bash itself looks for the locale where the system keeps them and says it has none)
  {
    export LANG=$locale_name.UTF-8 LANGUAGE=$language
    unset LC_ALL LC_MESSAGES
  } 2>/dev/null
fi

# The session bus, then the accessibility bus that its launcher starts and announces on it.
{
  read -r DBUS_SESSION_BUS_ADDRESS
  read -r bus_pid
} < <(dbus-daemon --session --fork --nosyslog --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
pids+=("$bus_pid")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)

# Speech: espeak-ng through libao's null driver, as there is no sound device.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule espeak-ng
EOF
echo "default_driver=null" >"$HOME/.libao"
speech-dispatcher --run-single --timeout 0 --log-dir "$work" >"$work/speech-dispatcher.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
  sleep 0.1
done

# Orca opens its debug file with a block buffer; on a terminal it writes line by line, so it
# writes to the terminal that script(1) gives it, and script copies that into a file at once.
orca_log=$work/orca.tty
script --quiet --flush --echo never --command \
  "exec orca --user-prefs '$work/orca' --enable speech --disable braille --debug-file=/dev/tty" \
  "$orca_log" </dev/null >/dev/null 2>&1 &
script_pid=$!
# Ends every process started here: Orca first, while the buses it talks to are still there,
# then the rest, newest first; whatever has not ended after two seconds is killed.
stop_everything() {
  local orca_pid pid alive i
  orca_pid=$(pgrep -P "$script_pid" -x orca || true)
  [ -z "$orca_pid" ] || kill "$orca_pid" 2>/dev/null || true
  timeout 5 tail --pid="$script_pid" -f /dev/null || true
  pids+=("$script_pid" $orca_pid)
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for _ in $(seq 20); do
    alive=0
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
    [ "$alive" = 0 ] && break
    sleep 0.1
  done
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  pids=()
  cleanup
}
trap stop_everything EXIT

# What Orca has spoken so far, one utterance a line.
spoken() {
  tr -d '\r' <"$orca_log" | sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' *{.*$/\1/p"
}
heard=0 # the utterances already matched by expect_spoken

# Waits up to $2 seconds (10 if not given) for an utterance after the last one matched that
# matches the extended regular expression $1; fails the test with all that Orca said if none
# does.
expect_spoken() {
  local pattern=$1 timeout=${2:-10} deadline line
  deadline=$(($(date +%s%N) + timeout * 1000000000))
  while :; do
    line=$(spoken | tail -n +"$((heard + 1))" | grep -n -E -m 1 -- "$pattern" | cut -d: -f1 || true)
    if [ -n "$line" ]; then
      echo "Orca said: $(spoken | sed -n "$((heard + line))p")"
      heard=$((heard + line))
      return 0
    fi
    [ "$(date +%s%N)" -lt "$deadline" ] || break
    sleep 0.1
  done
  echo "--- Orca said (the last $(($(spoken | wc -l) - heard)) not matched yet):" >&2
  spoken | sed 's/^/  /' >&2
  tr -d '\r' <"$orca_log" >/tmp/morvanel-orca-failure.log 2>/dev/null || true
  fail "Orca did not say /$pattern/ within ${timeout}s (its debug log: /tmp/morvanel-orca-failure.log)"
}

# The game's sentences in the language it runs in, as printf formats.
case $language in
en)
  blue=Blue red=Red moved='%s coin %s to %s.' turn='%s to move, coin %s.' won='%s has won!'
  on='%s on.' off='%s off.' expert='Expert Mode' setup='Setup Mode' new_game='New game. Move 1, '
  held='%s %s coin %s' help=Help rules='The rules' first_rule='Blue and Red play on a board'
  frame=frame dialog=dialog list_items='List with [0-9]+ items' first_command=New
  second_command=Move
  ;;
de)
  blue=Blau red=Rot moved='%s: Münze %s auf %s.' turn='%s am Zug, Münze %s.'
  won='%s hat gewonnen!' on='%s ein.' off='%s aus.' expert=Profimodus setup=Aufbaumodus
  new_game='Neue Partie. Zug 1, ' held='%s Münze %s von %s' help=Hilfe rules='Die Regeln'
  first_rule='Blau und Rot spielen auf einem Brett'
  frame=Rahmen dialog=Dialog list_items='[0-9]+' first_command=Neu second_command=Zug
  ;;
*) fail "no sentences for the language $language" ;;
esac
# A sentence from its format as an extended regular expression; [abc][123] stands for any cell.
pattern() {
  local format=$1
  shift
  # shellcheck disable=SC2059
  printf "$format" "$@" | sed -e 's/[.!()]/\\&/g' -e 's/ANY/[abc][123]/g'
}
# "Blue coin 1 to b2. Red to move, coin 2." and the like.
move_and_turn() {
  echo "^$(pattern "$moved" "$1" "$2" "$3") $(pattern "$turn" "$4" "$5")\$"
}
# The first move on b2 and the computer's answer, then whose move it is.
answered() {
  echo "^$(pattern "$moved" "$blue" 1 "$1") $(pattern "$moved" "$red" 2 ANY)" \
       "$(pattern "$turn" "$blue" 3)\$"
}
new_game_line="^$(pattern "$new_game")$(pattern "$turn" "$blue" 1)\$"

# Orca says that it is on, in its own words.
if [ "$language" = en ]; then expect_spoken '^Screen reader on\.$' 30; else expect_spoken . 30; fi

LANGUAGE=$language "$game" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvanel$' | head -n 1) ||
  fail "no window titled Morvanel appeared"
xdotool windowactivate --sync "$window"
# The title, read once when the window opens.
expect_spoken "^Morvanel $frame\\.?\$" 20

# A key as the player presses it, into the window that has the focus.
press() {
  xdotool key --clearmodifiers "$@"
}

# The centre cell and the computer's answer, told together with whose move it is.
press 5
expect_spoken "$(answered b2)" 20
# The whole board, row by row.
press w
if [ "$language" = en ]; then b2=$(printf "$held" b2 "$blue" 1); else b2=$(printf "$held" b2 1 "$blue"); fi
expect_spoken "^a3 [^;]*; a2 [^;]*$b2[^;]*; a1 [^;]*; $(pattern "$turn" "$blue" 3)\$"

# A won game in Setup Mode, where the player moves both sides: Blue fills column a.
press n
expect_spoken "$new_game_line"
press x
expect_spoken "^$(pattern "$on" "$expert")\$"
press u
expect_spoken "^$(pattern "$on" "$setup")\$"
# Each move is told once it is played; the player listens before the next key.
press 7
expect_spoken "$(move_and_turn "$blue" 1 a3 "$red" 2)"
press 8
expect_spoken "$(move_and_turn "$red" 2 b3 "$blue" 3)"
press 4
expect_spoken "$(move_and_turn "$blue" 3 a2 "$red" 4)"
press 5
expect_spoken "$(move_and_turn "$red" 4 b2 "$blue" 5)"
press 1
expect_spoken "^$(pattern "$moved" "$blue" 5 a1) $(pattern "$won" "$blue")\$"
sleep 1
win_word=$(printf "$won" '')
[ "$(spoken | grep -c -F -- "$win_word")" = 1 ] || fail "Orca told of the win more than once: $(spoken)"

# Keys typed ahead of the computer's answer: each command is told on its own, in turn.
press n
expect_spoken "$new_game_line"
press u
expect_spoken "^$(pattern "$off" "$setup")\$"
xdotool key --clearmodifiers --delay 0 5 n 7
expect_spoken "$(answered b2)" 20
expect_spoken "$new_game_line"
expect_spoken "$(answered a3)" 20

# The help, read line by line: the list opens on the line that says how to read it, and Down
# reads the rules' heading and the rules in turn; Escape goes back to the game, and Orca says so.
press F1
expect_spoken "^$help $dialog"
expect_spoken "$list_items"
press Down
expect_spoken "^$(pattern "$rules")"
press Down
expect_spoken "^$first_rule"
press Escape
expect_spoken "^Morvanel $frame\\.?\$"

# The menu of every command, from the keyboard's menu key: it opens on its first entry, Down
# reads the next, and Escape goes back to the game, whose keys play again.
press Menu
expect_spoken "^$first_command\\.?\$"
press Down
expect_spoken "^$second_command\\.?\$"
press Escape
expect_spoken "^Morvanel $frame\\.?\$"
press n
expect_spoken "$new_game_line"

# In another language Orca speaks with that language's voice, so the game's sentences are read
# as German, not by an English voice.
if [ "$language" != en ]; then
  voices=$(tr -d '\r' <"$orca_log" | sed -n 's/^ *SD rate.*, language \([A-Za-z_-]*\).*$/\1/p' |
           sort -u)
  [ -n "$voices" ] || fail "Orca's log names no voice"
  for voice in $voices; do
    [[ $voice == "$language"* ]] || fail "Orca spoke with the $voice voice, not a $language one"
  done
  echo "Orca's voices: $voices"
fi

echo "--- everything Orca said:"; spoken
# Orca's whole debug log, for a closer look: MORVANEL_ORCA_LOG=FILE keeps it.
[ -z "${MORVANEL_ORCA_LOG:-}" ] || tr -d '\r' <"$orca_log" >"$MORVANEL_ORCA_LOG"
