#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Installs the build into a scratch root as a package build does and checks
# every installed file: the list itself, then each file with the tool a
# distribution checks it with.
#   installed_files.sh BUILD_DIR APP_ID BINDIR DATADIR MANDIR DOCDIR
# (the build's application id and absolute install folders, as a package
# build may choose them).
set -euo pipefail
build=$1 id=$2
bindir=${3#/} datadir=${4#/} mandir=${5#/} docdir=${6#/}
. "$(dirname "$0")/../needs.sh" desktop-file-validate appstreamcli man

root=$(mktemp -d) moved=$(mktemp -d)
trap 'rm -rf "$root" "$moved"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR=$root cmake --install "$build" >/dev/null

expected=$(LC_ALL=C sort <<EOF
$bindir/qz
$datadir/applications/$id.desktop
$docdir/LICENSE
$datadir/icons/hicolor/128x128/apps/$id.png
$datadir/icons/hicolor/256x256/apps/$id.png
$datadir/icons/hicolor/32x32/apps/$id.png
$datadir/icons/hicolor/48x48/apps/$id.png
$datadir/icons/hicolor/64x64/apps/$id.png
$mandir/man6/qz.6
$datadir/metainfo/$id.metainfo.xml
EOF
)
installed=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$installed") || true)"

[ -x "$root/$bindir/qz" ] || fail "$bindir/qz is not executable"

# The desktop entry: valid, and naming the icon, the installed executable by
# its path (so that it starts from any folder, /usr/games too) and the window
# class the game gives its window, the id (window_class.sh checks the window).
desktop=$root/$datadir/applications/$id.desktop
key() { sed -n "s/^$1=//p" "$2"; }
if [ -f "$desktop" ]; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate warns: $out"
  [ "$(key Icon "$desktop")" = "$id" ] || fail "desktop entry: Icon=$(key Icon "$desktop"), not $id"
  [ "$(key Exec "$desktop")" = "/$bindir/qz" ] || fail "desktop entry: Exec=$(key Exec "$desktop"), not /$bindir/qz"
  [ "$(key StartupWMClass "$desktop")" = "$id" ] ||
    fail "desktop entry: StartupWMClass=$(key StartupWMClass "$desktop"), not $id"
fi

# Installed under another prefix (cmake --install --prefix, as the README's
# ~/.local), the entry follows the executable there.
DESTDIR=$moved cmake --install "$build" --prefix /elsewhere >/dev/null
exec=$(key Exec "$(find "$moved" -name "$id.desktop")")
[ -x "$moved$exec" ] || fail "desktop entry installed under /elsewhere: Exec=$exec, not the executable installed there"

# Each icon is a PNG of the size its folder names.
for size in 32 48 64 128 256; do
  png=$root/$datadir/icons/hicolor/${size}x$size/apps/$id.png
  [ -f "$png" ] || continue
  signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
  [ "$signature" = 89504e470d0a1a0a ] || fail "$size px icon is not a PNG"
  width=$(od -An -tu1 -j16 -N4 "$png" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
  height=$(od -An -tu1 -j20 -N4 "$png" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
  [ "${width}x$height" = "${size}x$size" ] || fail "$size px icon is ${width}x$height"
done

# The metainfo: valid without the network, for this desktop entry, with a
# screenshot and a content rating as software centres want.
metainfo=$root/$datadir/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
  out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  grep -q "<id>$id</id>" "$metainfo" || fail "metainfo: id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo: no launchable $id.desktop"
  grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo: no default screenshot"
  grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "metainfo: no content rating"
  # The executable embeds the DejaVu font, whose licence is the Bitstream Vera one.
  grep -q '<project_license>MIT AND Bitstream-Vera</project_license>' "$metainfo" ||
    fail "metainfo: the project licence does not name the embedded font's"
  releases=$(sed -n '/<releases>/,/<\/releases>/p' "$metainfo")
  [ "$(grep -c '<release ' <<<"$releases")" = "$(grep -c '<description>' <<<"$releases")" ] ||
    fail "metainfo: a release without a description"
fi

# The man page renders without a warning (as lintian runs it) and has the
# sections a player looks for.
page=$root/$mandir/man6/qz.6
if [ -f "$page" ]; then
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page warnings: $warnings"
  text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
  for section in NAME SYNOPSIS DESCRIPTION ENVIRONMENT FILES; do
    grep -q "^$section" <<<"$text" || fail "man page: no $section section"
  done
fi

licence=$root/$docdir/LICENSE
if [ -f "$licence" ]; then
  grep -q "MIT licence" "$licence" || fail "LICENSE: no licence of the game"
  grep -q "Bitstream Vera is a trademark" "$licence" || fail "LICENSE: no notice of the embedded font"
fi

[ "$failures" = 0 ] && echo "ok: every installed file"
exit "$failures"
