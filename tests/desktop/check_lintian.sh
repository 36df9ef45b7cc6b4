#!/usr/bin/env bash
# Builds the .deb with CPack and runs lintian on it with every tag shown, pedantic, informational
# and experimental ones too; any tag fails, an error or a warning as much as a remark.
# usage: check_lintian.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/morvanel_*.deb)

# lintian's own complaint about running as root goes to standard error and is no tag.
report=$(lintian --pedantic --display-info --display-experimental --fail-on none "$deb" 2>&1 |
  grep -v '^running with root privileges is not recommended!$' || true)
echo "$report"
tags=$(grep -E '^[EWIPX]: ' <<<"$report" || true)
if [ -n "$tags" ]; then
  echo "FAIL: lintian tags the package $(basename "$deb"):" >&2
  echo "$tags" >&2
  exit 1
fi
echo "lintian --pedantic: $(basename "$deb") is clean"
