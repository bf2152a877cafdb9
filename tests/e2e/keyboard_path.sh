#!/usr/bin/env bash
# The keyboard alone on the real program, on a private X server: in "Top speed" a word, Tab, the
# box that refuses it, Return, then a value out of range, Tab, Ctrl+S. The saved file must hold
# the field's upper bound in that place and be otherwise as it was: the Tab after the box checked
# the value.
# Usage: keyboard_path.sh PROGRAM REPO
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 PROGRAM REPO" >&2
  exit 2
fi
program="$(realpath "$1")"
repo="$(realpath "$2")"

title="GTA VC - Wendrix v1.0"
tmp="$(mktemp -d)"
start="$tmp/start"
app=""
xserver=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  stop_own_x_server
  rm -rf "$tmp"
}
trap cleanup EXIT

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

handling="$start/game/data/handling.cfg"
saved() { ! cmp -s "$tmp/before.cfg" "$handling"; }

start_own_x_server

"$repo/scripts/prepare-work-folder.sh" "$start" English.txt >/dev/null || fail "could not prepare the start folder"
cp "$handling" "$tmp/before.cfg"

(cd "$start" && exec env -u QT_QPA_PLATFORM "$program") >"$tmp/wendrix.log" 2>&1 &
app=$!
watched=$app
wait_for 30 "the main window's showing" shown "$title"
window="$(xdotool search --onlyvisible --name "^$title\$" | head -1)"

# Into "Top speed" (client point 272,42 of the design), the only click of the run.
xdotool mousemove --window "$window" 272 42 click 1
xdotool key ctrl+a
xdotool type fast
xdotool key Tab
wait_for 20 "the invalid-number box's showing" shown "Invalid number"
xdotool key Return
wait_for 20 "the invalid-number box's closing" gone "Invalid number"
xdotool key ctrl+a
xdotool type 99999
xdotool key Tab
xdotool key ctrl+s
wait_for 20 "the save" saved
shown "Invalid number" && fail "a second invalid-number box came"

# One line changed: the first vehicle's, in its top speed (token 13) alone, now the bound.
changes="$(diff "$tmp/before.cfg" "$handling" | grep -c '^[<>]')"
[ "$changes" = 2 ] || { diff "$tmp/before.cfg" "$handling" >&2; fail "not exactly one line changed"; }
old="$(diff "$tmp/before.cfg" "$handling" | sed -n 's/^< //p' | tr -d '\r')"
new="$(diff "$tmp/before.cfg" "$handling" | sed -n 's/^> //p' | tr -d '\r')"
expected="$(awk '{ $14 = "999"; print }' <<<"$old")"
[ "$new" = "$expected" ] || fail "the saved line is \"$new\", not \"$expected\""
echo "The value left with Tab after the box was saved as its bound: $(cut -d' ' -f1,14 <<<"$new")."
