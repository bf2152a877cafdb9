#!/usr/bin/env bash
# The launcher keeps the per-user languages/ folder in step with the installed language files
# over several starts and updates: missing files are added, files still as the launcher put
# them follow the installed ones, and files the user added or changed are kept. The program
# is a stand-in; what counts is the folder it is started in.
# Usage: languages_test.sh CMAKE BUILD_DIR
source "$(dirname "$0")/common.sh"
[ $# -eq 2 ] || fail "usage: $0 CMAKE BUILD_DIR"
install_with_stub_program "$1" "$2"
shipped="$prefix/share/wendrix/languages"
home="$tmp/home"
mkdir "$home"
data="$home/.local/share/wendrix"
languages="$data/languages"

start() {
  run_launcher HOME="$home" "$launcher"
  expect_started_in "$data"
}

# An update of the installation: the installed file gets new bytes (a changed last line).
update_shipped() {
  printf 'changed by update %s\r\n' "$2" >>"$shipped/$1"
}

# The first start puts every shipped file in place.
start
[ "$(ls "$shipped" | wc -l)" -ge 2 ] || fail "fewer than two language files were installed"
for file in "$shipped"/*.txt; do
  same_file "$file" "$languages/${file##*/}" "the first start did not put the shipped file in place"
done
cp "$languages/German.txt" "$tmp/German-as-installed.txt"

# The user adds a language of their own, changes German.txt, and makes a Portuguese.txt before
# any Portuguese is shipped.
printf 'a language of my own\r\n' >"$languages/Klingon.txt"
cp "$languages/German.txt" "$tmp/German-of-user.txt"
printf 'my own wording\r\n' >>"$tmp/German-of-user.txt"
cp "$tmp/German-of-user.txt" "$languages/German.txt"
printf 'my Portuguese\r\n' >"$languages/Portuguese.txt"

# An update changes English and German and brings Dutch and Portuguese.
update_shipped English.txt 1
update_shipped German.txt 1
printf 'Dutch\r\n' >"$shipped/Dutch.txt"
printf 'Portuguese as shipped\r\n' >"$shipped/Portuguese.txt"
start
same_file "$shipped/English.txt" "$languages/English.txt" "the unchanged English file was not brought up to date"
same_file "$tmp/German-of-user.txt" "$languages/German.txt" "the user's changed German file was not kept"
same_file "$shipped/Dutch.txt" "$languages/Dutch.txt" "the newly shipped Dutch file was not added"
[ "$(cat "$languages/Klingon.txt")" = $'a language of my own\r' ] || fail "the user's own Klingon file was not kept"
[ "$(cat "$languages/Portuguese.txt")" = $'my Portuguese\r' ] ||
  fail "the user's Portuguese file, made before one was shipped, was replaced"

# A second update: the English file follows again, as the launcher recorded what it put there
# the last time; the user's German file stays theirs.
update_shipped English.txt 2
update_shipped German.txt 2
start
same_file "$shipped/English.txt" "$languages/English.txt" "the English file did not follow the second update"
same_file "$tmp/German-of-user.txt" "$languages/German.txt" "the user's German file was replaced by the second update"

# A shipped file the user removed comes back.
rm "$languages/English.txt"
start
same_file "$shipped/English.txt" "$languages/English.txt" "the removed English file was not put back"

# The user's German file, turned back into exactly what the launcher once put there, is again
# the launcher's to update.
cp "$tmp/German-as-installed.txt" "$languages/German.txt"
start
same_file "$shipped/German.txt" "$languages/German.txt" \
  "the German file, back as the launcher had put it, was not brought up to date"

# Nothing half-written is left beside the files the program lists.
leftovers="$(find "$data" -name '*.new')"
[ -z "$leftovers" ] || fail "temporary files were left behind: $leftovers"

echo "The per-user languages followed the installed files and kept the user's own."
