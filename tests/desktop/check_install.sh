#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop and a Debian system expect
# to find there: both programs among the games, their manual pages, a valid desktop entry that
# starts an installed program and names the installed icon, valid AppStream metainfo, and the
# changelog and copyright; the programs, changelog, metainfo and manual pages all give VERSION.
# usage: check_install.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 app_id=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for file in games/morvanel games/morvanel-cli \
            share/man/man6/morvanel.6.gz share/man/man6/morvanel-cli.6.gz \
            "share/applications/$app_id.desktop" \
            "share/icons/hicolor/scalable/apps/$app_id.svg" \
            "share/metainfo/$app_id.metainfo.xml" \
            share/doc/morvanel/copyright share/doc/morvanel/changelog.gz; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
for program in morvanel morvanel-cli; do
  [ -x "$prefix/games/$program" ] || fail "games/$program is not executable"
done
[ ! -e "$prefix/bin" ] || fail "something is installed into bin/ instead of games/: $(ls "$prefix/bin")"

desktop="$prefix/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the installed icon"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ "$(basename "$command")" = morvanel ] || fail "the desktop entry starts '$command', not morvanel"
[ -x "$prefix/games/$(basename "$command")" ] ||
  fail "the desktop entry starts '$command', which is not installed in games/"
grep -qx "StartupNotify=true" "$desktop" || fail "the desktop entry does not ask for startup notice"
grep -q "^Categories=.*Game;BoardGame;" "$desktop" || fail "the desktop entry is not in Games"

# Pedantic validation has nothing to say but what the metainfo keeps on purpose: the id, named
# like the program's reverse domain, has capital letters; the developer is given in both forms,
# of which AppStream 0.16 (Debian 12) does not know <developer> and AppStream 1.0 (Debian 13)
# calls <developer_name> deprecated; and the game has no homepage, which AppStream 1.0 warns
# about. That warning is the only reason the validation may fail.
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
valid=true
report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || valid=false
kept=": (cid-contains-uppercase-letter $app_id|unknown-tag developer|developer-name-tag-deprecated"
kept+="|url-homepage-missing)\$"
remarks=$(grep -E '^[EWIP]: ' <<<"$report" | grep -v -E "$kept" || true)
[ -z "$remarks" ] || fail "appstreamcli has remarks on the metainfo: $remarks"
$valid || grep -q -E '^W: .*: url-homepage-missing$' <<<"$report" ||
  fail "the metainfo is not valid: $report"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the entry"

icon="$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
grep -q "<svg" "$icon" || fail "the icon is not an SVG image"
! grep -q "<text" "$icon" || fail "the icon writes text, which looks different with each font"

# The version, wherever it is given.
"$prefix/games/morvanel-cli" --version | grep -qx "morvanel-cli $version" ||
  fail "the installed morvanel-cli does not say it is version $version"
zcat "$prefix/share/doc/morvanel/changelog.gz" | head -n 1 | grep -q "^morvanel ($version) " ||
  fail "the changelog does not start with version $version"
grep -m 1 "<release " "$metainfo" | grep -q "version=\"$version\"" ||
  fail "the newest release of the metainfo is not $version"
for page in morvanel morvanel-cli; do
  zcat "$prefix/share/man/man6/$page.6.gz" | grep -q "^\.TH .* \"Morvanel $version\" " ||
    fail "the manual page $page.6 does not give version $version"
done
echo "installed layout, manual pages, desktop entry, icon, metainfo and version $version are valid"
