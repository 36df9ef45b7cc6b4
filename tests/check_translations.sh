#!/usr/bin/env bash
# Every translation is complete and current: lupdate, run on a copy of each .ts file against the
# window's sources, finds no text without its translation (a new or changed one), none that the
# code no longer has, and no marked-unfinished entry.
# usage: check_translations.sh LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate=$1 sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none "$sources" -ts "$copy"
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
[ $status -eq 0 ] && echo "$# translations complete and current"
exit $status
