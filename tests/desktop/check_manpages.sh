#!/usr/bin/env bash
# Formats each manual page as man and lintian do and fails on anything groff says about it:
# a page that formats with a warning shows the reader a broken line or a missing word.
# usage: check_manpages.sh PAGE...
set -euo pipefail
status=0
for page in "$@"; do
  for formatter in "groff -ww -z -man" "groff -ww -z -man -Tutf8 -k"; do
    said=$($formatter "$page" 2>&1 || echo "$formatter exited with status $?")
    if [ -n "$said" ]; then
      echo "FAIL: $formatter $(basename "$page"):" >&2
      echo "$said" >&2
      status=1
    fi
  done
  said=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null ||
         echo "man exited with status $?")
  if [ -n "$said" ]; then
    echo "FAIL: man -l $(basename "$page"):" >&2
    echo "$said" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "$# manual pages format without a warning"
exit $status
