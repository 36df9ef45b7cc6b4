#!/usr/bin/env bash
# Every translation is complete and current: lupdate, run on a copy of each .ts file against the
# sources of the window and the session, finds no text without its translation (a new or
# changed one), none that the code no longer has, and no marked-unfinished entry. The English
# translation holds the singular and plural forms of the counted texts only.
# usage: check_translations.sh LUPDATE TEXT_MARKERS ENGLISH_TS TS_FILE...
#   (run in the source tree; TEXT_MARKERS is the -tr-function-alias value that names the
#   session's markers of its texts)
set -euo pipefail
lupdate=$1 markers=$2 english=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$english" "$@"; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  only=()
  [ "$ts" = "$english" ] && only=(-pluralonly -target-language en)
  "$lupdate" -silent -no-obsolete -locations none "${only[@]}" -tr-function-alias "$markers" \
    src/app src/session -ts "$copy"
  if ! cmp -s "$ts" "$copy"; then
    echo "FAIL: $(basename "$ts") is not what lupdate makes of the sources; run" \
         "cmake --build <build dir> --target update_translations:" >&2
    diff "$ts" "$copy" >&2 || true
    status=1
  fi
  if grep -n 'type="\(unfinished\|vanished\|obsolete\)"' "$copy" >&2; then
    echo "FAIL: $(basename "$ts") has the entries above without a finished translation" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "$(($# + 1)) translations complete and current"
exit $status
