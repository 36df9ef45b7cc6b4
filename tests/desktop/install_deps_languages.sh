#!/usr/bin/env bash
# scripts/install-deps reads what apt says, and apt says it in the desktop's language: whatever
# that language, it must come to the same packages as in English. Each language runs it with
# --dry-run (nothing is installed) for everything it knows of, and must print what the English
# run prints, with the same status.
# usage: install_deps_languages.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
install_deps="$1/scripts/install-deps"

# Locales of the test's own: an English desktop's, under which LANGUAGE chooses the language of
# the messages (a C locale ignores it, and so does C.UTF-8 from glibc 2.41 on), and a German
# desktop's.
for locale in en_US de_DE; do
  localedef -i $locale -f UTF-8 "$work/$locale.UTF-8" 2>"$work/localedef.log" ||
    fail "could not compile the locale $locale.UTF-8"
done
export LOCPATH=$work

# The run in a language: its output and status on one line each.
run_in() {
  local status=0 output
  output=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE "$@" "$install_deps" --dry-run --test --clang --wasm \
    2>&1) || status=$?
  printf '%s\nstatus %s\n' "$output" "$status"
}

english=$(run_in LANG=en_US.UTF-8)
[[ $english == *"status 0" ]] || fail "in English: $english"
# The fault needs apt's translations: without them this test would prove nothing.
german_policy=$(env -u LC_ALL -u LANGUAGE LANG=de_DE.UTF-8 apt-cache policy apt)
[[ $german_policy != *"Candidate:"* ]] || fail "apt speaks no German here: $german_policy"

for desktop in LANGUAGE=de LANGUAGE=fr LANGUAGE=es LANG=de_DE.UTF-8; do
  said=$(run_in LANG=en_US.UTF-8 "$desktop")
  [ "$said" = "$english" ] || fail "with $desktop install-deps said: $said (in English: $english)"
done
echo "install-deps comes to the same packages in German, French and Spanish as in English"
