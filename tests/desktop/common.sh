# What the tests of the real program share; sourced by them. It makes a scratch folder $work
# (the programs' logs go there as NAME.log), ends every process listed in $pids on exit, and
# offers fail and a virtual X display.

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Says what failed, with the start of every log in $work, and ends the test.
fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log" .log) wrote:" >&2; head -n 40 "$log" >&2; }
  done
  exit 1
}

# Starts Xvfb on a free display number, with any options given, and sets DISPLAY to it.
start_xvfb() {
  exec 3<> <(:)
  Xvfb -displayfd 3 "$@" -nolisten tcp 2>"$work/xvfb.err" &
  pids+=($!)
  local number
  read -r -t 20 number <&3 || fail "Xvfb did not start"
  export DISPLAY=":$number"
}

# ImageMagick's command: `magick` from version 7 on, where `convert` is a compatibility mode that
# prints a stray line ("list") before the result of -fx; version 6 has only `convert`.
if command -v magick >/dev/null; then
  magick=(magick)
else
  magick=(convert)
fi

# Prints how many pixels of IMAGE, after the OPTIONS (a -crop, say), meet the -fx CONDITION, as
# a whole number, or fails the test.
# usage: count_pixels IMAGE CONDITION [OPTIONS...]
count_pixels() {
  local image=$1 condition=$2
  shift 2
  local count
  count=$("${magick[@]}" "$image" "$@" -fx "($condition)?1:0" -format '%[fx:round(mean*w*h)]' \
    info:) || fail "ImageMagick could not count the pixels of $image"
  [[ $count =~ ^[0-9]+$ ]] || fail "ImageMagick counted \"$count\" pixels of $image, not a number"
  echo "$count"
}
