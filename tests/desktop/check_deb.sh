#!/usr/bin/env bash
# Builds the .deb with CPack and checks its control data and contents: Qt found by
# dpkg-shlibdeps, the package of Qt's SVG plugin named, the programs among the games, and the
# manual pages, entry, icon, metainfo and documents under /usr/share.
# usage: check_deb.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 app_id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/morvanel_*.deb)

fail() { echo "FAIL: $*" >&2; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
# Qt's SVG image plugin, which reads the window icon, comes with whichever package holds it here.
svg=$(dpkg-query --search '*/qt6/plugins/imageformats/libqsvg.so' 2>/dev/null | cut -d: -f1) ||
  fail "Qt's SVG image plugin is not installed here"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 "$svg" fonts-liberation2 libc6 libstdc++6; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-wayland, qt6-translations-l10n" ] ||
  fail "the package does not recommend qt6-wayland and Qt's translations"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/games/morvanel ./usr/games/morvanel-cli \
            ./usr/share/man/man6/morvanel.6.gz ./usr/share/man/man6/morvanel-cli.6.gz \
            "./usr/share/applications/$app_id.desktop" \
            "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
            "./usr/share/metainfo/$app_id.metainfo.xml" \
            ./usr/share/doc/morvanel/copyright ./usr/share/doc/morvanel/changelog.gz; do
  grep -qx "$file" <<<"$contents" || fail "$file is not in the package"
done
echo "$(basename "$deb"): Depends: $depends"
