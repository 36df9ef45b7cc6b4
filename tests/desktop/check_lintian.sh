#!/usr/bin/env bash
# Runs lintian on the package, built here with CPack from BUILD_DIR or given as a .deb, with every
# tag shown, pedantic, informational and experimental ones too; any tag fails, an error or a
# warning as much as a remark, but the ALLOWED_TAGs named. Tags that the package overrides (each
# with its reason in its lintian overrides) are listed too, but pass.
# usage: check_lintian.sh BUILD_DIR | PACKAGE.deb [ALLOWED_TAG...]
set -euo pipefail
allowed=("${@:2}")
if [[ $1 == *.deb ]]; then
  deb=$1
else
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  (cd "$1" && cpack -G DEB -B "$out" >/dev/null)
  deb=$(ls "$out"/morvanel_*.deb)
fi

# lintian's own complaint about running as root goes to standard error and is no tag.
report=$(lintian --pedantic --display-info --display-experimental --show-overrides --fail-on none \
  "$deb" 2>&1 | grep -v '^running with root privileges is not recommended!$' || true)
echo "$report"
tags=$(grep -E '^[EWIPX]: ' <<<"$report" || true)
for tag in "${allowed[@]}"; do
  tags=$(grep -v -E "^[EWIPX]: [^ ]+: $tag( |$)" <<<"$tags" || true)
done
if [ -n "$tags" ]; then
  echo "FAIL: lintian tags the package $(basename "$deb"):" >&2
  echo "$tags" >&2
  exit 1
fi
echo "lintian --pedantic: $(basename "$deb") is clean${allowed[*]:+ but for the allowed ${allowed[*]}}"
