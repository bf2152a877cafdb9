#!/usr/bin/env bash
# The Windows program under Wine, driven with the keyboard to a save: in "Top speed" (1 to 999)
# of the first vehicle, "fast" and Tab bring the "invalid number" box, Return closes it and the
# focus is back in the field, then "99999" and Tab clamp the text to 999, and Ctrl+S saves
# (win32_keyboard_path.cpp does the typing). The saved handling file must then differ from the
# one before in exactly that line, and there only in the top speed, now 999; every other byte
# stays as it was.
# Usage: windows_keyboard_path.sh WENDRIX_EXE DRIVER_EXE
# Runs the driver through scripts/wine-run.sh, so in the build's Wine prefix and on $DISPLAY
# (an Xvfb of its own when there is none).
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 WENDRIX_EXE DRIVER_EXE" >&2
  exit 2
fi
program="$1"
driver="$2"
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
start="$tmp/start"

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Wine shows the root as drive Z:.
windows_path() { printf 'Z:%s' "$(printf '%s' "$1" | tr '/' '\\')"; }

"$repo/scripts/prepare-work-folder.sh" "$start" English.txt || fail "could not prepare the start folder"
printf '%s\r\nEnglish.txt\r\n' "$(windows_path "$start/game")" >"$start/prop.dat"
handling="$start/game/data/handling.cfg"
cp "$handling" "$tmp/before" || fail "could not keep a copy of the handling file"

# The first vehicle: the first line that is neither a comment nor empty; its tokens are
# separated by single blanks, the line ends with CR LF.
vehicle_line="$(awk '!/^;/ && !/^\r?$/ { print NR; exit }' "$tmp/before")"
[ -n "$vehicle_line" ] || fail "the handling file has no vehicle line"
top_speed="$(awk -F '[ ]' -v line="$vehicle_line" 'NR == line { print $14; exit }' "$tmp/before")"
[ -n "$top_speed" ] && [ "$top_speed" != 999 ] ||
  fail "line $vehicle_line's top speed is \"$top_speed\": the test needs one that is not 999"

# What the save must write: the copy with that one token replaced. The same awk run without
# the replacement must give the copy back byte for byte, or the comparison would mean nothing.
with_top_speed() {
  awk -F '[ ]' -v OFS=' ' -v line="$vehicle_line" -v speed="$1" \
    'NR == line && speed != "" { $14 = speed } { print }' "$tmp/before"
}
with_top_speed "" | cmp -s - "$tmp/before" || fail "the handling file does not read back unchanged line by line"
with_top_speed 999 >"$tmp/expected"

timeout -k 10 240 "$repo/scripts/wine-run.sh" "$driver" "$(windows_path "$program")" "$(windows_path "$start")" \
  "$(windows_path "$handling")" "$top_speed" >"$tmp/wendrix.log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the keyboard path did not reach the save (driver's exit code $status)"

if ! cmp -s "$tmp/expected" "$handling"; then
  diff -u --label before "$tmp/before" --label saved "$handling" | cat -A >&2
  fail "the saved handling file is not the one before with line $vehicle_line's top speed $top_speed made 999" \
    "(above: - before, + saved)"
fi

cat "$tmp/wendrix.log"
echo "The Windows program saved line $vehicle_line's top speed as 999 after the box, and changed no other byte."
