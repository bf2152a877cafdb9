#!/usr/bin/env bash
# The installed desktop entry, AppStream metainfo, icons and man page: each valid for its own
# validator, and tied together by one id (desktop file, icon name, metainfo id and launchable).
# Usage: desktop_files_test.sh CMAKE BUILD_DIR REPO
source "$(dirname "$0")/common.sh"
[ $# -eq 3 ] || fail "usage: $0 CMAKE BUILD_DIR REPO"
repo="$3"
# Installed as a system would have it, so that the tree validator finds usr/share.
root="$tmp/root"
prefix="$root/usr"
install_into "$1" "$2" "$prefix"
id=io.github.wendrix.Wendrix
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"

# The desktop entry: no errors or warnings (hints are allowed), and the keys the menus show.
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
desktop-file-validate "$desktop" >"$tmp/validate.log" 2>&1 ||
  fail "desktop-file-validate rejected the desktop entry: $(cat "$tmp/validate.log")"
if grep -E ': (error|warning):' "$tmp/validate.log" >&2; then
  fail "desktop-file-validate reported the errors or warnings above"
fi
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Name)" = "Wendrix" ] || fail "Name is \"$(key Name)\""
[ "$(key GenericName)" = "Vehicle handling editor" ] || fail "GenericName is \"$(key GenericName)\""
[ "$(key Exec)" = "wendrix" ] || fail "Exec is \"$(key Exec)\""
[ -x "$prefix/bin/$(key Exec)" ] || fail "Exec names $(key Exec), which is not installed in bin"
[ "$(key Icon)" = "$id" ] || fail "Icon is \"$(key Icon)\", not the id $id"
[ "$(key StartupWMClass)" = "Wendrix" ] || fail "StartupWMClass is not the program's window class"
# One main category of the freedesktop.org menu standard, Utility, so the menus show Wendrix once.
main_categories="$(key Categories | tr ';' '\n' |
  grep -x -E 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' |
  tr '\n' ' ')"
[ "$main_categories" = "Utility " ] ||
  fail "Categories \"$(key Categories)\" have the main categories \"$main_categories\", not Utility alone"
[ -n "$(key Comment)" ] && [ -n "$(key Keywords)" ] || fail "the desktop entry lacks Comment or Keywords"

# The metainfo: valid on its own, and with the desktop entry it launches in the tree.
appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 ||
  fail "appstreamcli validate rejected the metainfo: $(cat "$tmp/appstream.log")"
appstreamcli validate-tree --no-net "$root" >"$tmp/appstream-tree.log" 2>&1 ||
  fail "appstreamcli validate-tree rejected the installed tree: $(cat "$tmp/appstream-tree.log")"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -q '<release version="1.0" date="2026-12-12"' "$metainfo" || fail "the metainfo lacks the 1.0 release"

# The icon at every size, each PNG of its own size, and the scalable drawing.
for size in 16 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "no ${size} px icon at $png"
  [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] ||
    fail "the ${size} px icon is $(identify -format '%wx%h' "$png")"
done
svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
[ -f "$svg" ] || fail "no scalable icon at $svg"
grep -q '<svg' "$svg" || fail "the scalable icon is no SVG drawing"
# The window icon compiled into the program is the 32 px rendering of the same drawing.
same_file "$prefix/share/icons/hicolor/32x32/apps/$id.png" "$repo/resources/icon.png" \
  "the window icon is not the 32 px icon"

# The man page, compressed, without a word of warning from groff.
page="$prefix/share/man/man1/wendrix.1.gz"
[ -f "$page" ] || fail "no man page at $page"
gzip -dc "$page" | groff -man -Tutf8 -ww -z >"$tmp/groff.log" 2>&1 ||
  fail "groff could not format the man page: $(cat "$tmp/groff.log")"
[ ! -s "$tmp/groff.log" ] || fail "groff warned about the man page: $(cat "$tmp/groff.log")"
gzip -dc "$page" | grep -q '^wendrix \\- ' || fail "the man page's NAME line does not name wendrix"

echo "The desktop entry, the metainfo, the icons and the man page are valid and share the id $id."
