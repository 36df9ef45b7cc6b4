#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop expects to find there:
# both programs, a valid desktop entry whose icon is installed, and valid AppStream metainfo.
# usage: check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 app_id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for file in bin/morvanel bin/morvanel-cli \
            "share/applications/$app_id.desktop" \
            "share/icons/hicolor/scalable/apps/$app_id.svg" \
            "share/metainfo/$app_id.metainfo.xml" \
            share/doc/morvanel/copyright; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/morvanel" ] || fail "bin/morvanel is not executable"

desktop="$prefix/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the installed icon"
grep -qx "Exec=morvanel" "$desktop" || fail "the desktop entry does not start morvanel"
grep -q "^Categories=.*Game;BoardGame;" "$desktop" || fail "the desktop entry is not in Games"

appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo is not valid"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo does not launch the entry"

grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ||
  fail "the icon is not an SVG image"

"$prefix/bin/morvanel-cli" --version | grep -q "^morvanel-cli " ||
  fail "the installed morvanel-cli does not run"
echo "installed layout, desktop entry, icon and metainfo are valid"
