#!/usr/bin/env bash
# The real program and the desktop's clipboard, with xclip as the other program on the same X
# server: Ctrl+C puts the first vehicle's line there as the file holds it (read back by xclip),
# then a line xclip holds (another vehicle's name, another mass) is pasted with Ctrl+V and saved
# with Ctrl+S. The saved file must differ from the one before in the first vehicle's mass alone.
# Usage: clipboard.sh PROGRAM REPO            the Linux program, on an X server of its own
#        clipboard.sh WENDRIX_EXE REPO --wine  the Windows program under Wine, on $DISPLAY
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 PROGRAM REPO [--wine]" >&2
  exit 2
fi
program="$(realpath "$1")"
repo="$(realpath "$2")"
wine="${3:-}"

title="GTA VC - Wendrix v1.0"
tmp="$(mktemp -d)"
start="$tmp/start"
app=""
xserver=""
holder=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$holder" ] && kill "$holder" 2>/dev/null
  stop_own_x_server
  # The Windows program, saved and left running, ends with the session's other programs alive.
  [ -n "$wine" ] && "$repo/scripts/wine-run.sh" taskkill.exe /f /im wendrix.exe >/dev/null 2>&1
  rm -rf "$tmp"
}
trap cleanup EXIT

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

handling="$start/game/data/handling.cfg"
saved() { ! cmp -s "$tmp/before.cfg" "$handling"; }
clipboard() { xclip -selection clipboard -o 2>/dev/null | tr -d '\r'; }

[ -n "$wine" ] || start_own_x_server

"$repo/scripts/prepare-work-folder.sh" "$start" English.txt >/dev/null || fail "could not prepare the start folder"
cp "$handling" "$tmp/before.cfg"
# The first vehicle's line with single blanks, as a copy writes it out.
first="$(awk '!/^;/ && !/^\r?$/ { sub(/\r$/, ""); $1 = $1; print; exit }' "$tmp/before.cfg")"
[ -n "$first" ] || fail "the handling file has no vehicle line"

if [ -z "$wine" ]; then
  (cd "$start" && exec env -u QT_QPA_PLATFORM "$program") >"$tmp/wendrix.log" 2>&1 &
else
  printf 'Z:%s\r\nEnglish.txt\r\n' "$(printf '%s' "$start/game" | tr '/' '\\')" >"$start/prop.dat"
  (cd "$start" && exec "$repo/scripts/wine-run.sh" "$program") >"$tmp/wendrix.log" 2>&1 &
fi
app=$!
watched=$app
wait_for 120 "the main window's showing" shown "$title"
window="$(xdotool search --onlyvisible --name "^$title\$" | head -1)"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"

# The focus is in the section box at the start: Ctrl+C copies the shown vehicle's line. A window
# may show before it takes keys (Wine's), so Ctrl+C is sent again when no copy came within 3 s.
copied_within_3_seconds() {
  xdotool key ctrl+c
  for _ in $(seq 30); do
    [ "$(clipboard)" = "$first" ] && return 0
    sleep 0.1
  done
  return 1
}
copied=false
for _ in $(seq 20); do
  copied_within_3_seconds && { copied=true; break; }
  kill -0 "$app" 2>/dev/null || fail "the program ended before the copy"
done
$copied || fail "no copy of the first vehicle's line reached the clipboard"
# A Ctrl+C sent again while the first was on its way would copy once more: that happens now, not
# after another program has taken the clipboard.
sleep 2

# Another program holds another vehicle's line, with another mass; Ctrl+V pastes it once Paste
# is offered (the program hears of the clipboard's change), and Ctrl+S saves.
shared="$(awk '{ $1 = "SHAREDCAR"; $2 = "1234.0"; print }' <<<"$first")"
printf '%s\r\n' "$shared" | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
holder=$!
shared_held() { [ "$(clipboard)" = "$shared" ]; }
wait_for 20 "the shared line on the clipboard" shared_held
# Paste acts once the program has heard of the change; a second paste of the line changes nothing
# more.
pasted_and_saved() {
  xdotool key ctrl+v
  xdotool key ctrl+s
  sleep 0.3
  saved
}
wait_for 60 "the paste and the save" pasted_and_saved

changes="$(diff "$tmp/before.cfg" "$handling" | grep -c '^[<>]')"
[ "$changes" = 2 ] || { diff "$tmp/before.cfg" "$handling" >&2; fail "not exactly one line changed"; }
new="$(diff "$tmp/before.cfg" "$handling" | sed -n 's/^> //p' | tr -d '\r')"
expected="$(awk '{ $2 = "1234.0"; print }' <<<"$first")"
[ "$new" = "$expected" ] || fail "the saved line is \"$new\", not \"$expected\""
echo "The copy reached another program, and its line was pasted and saved: $(cut -d' ' -f1,2 <<<"$new")."
