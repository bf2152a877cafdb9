#!/usr/bin/env bash
# The real program's first start in the desktop's language: with a prop.dat that names no
# language and the desktop in LOCALE, the main window comes up with that language's shipped file
# applied, which prop.dat then remembers.
# Usage: first_start_language.sh PROGRAM REPO LOCALE FILE            the Linux program, on an X server of its own
#        first_start_language.sh WENDRIX_EXE REPO LOCALE FILE --wine  the Windows program under Wine, on $DISPLAY
set -uo pipefail

if [ $# -lt 4 ]; then
  echo "usage: $0 PROGRAM REPO LOCALE FILE [--wine]" >&2
  exit 2
fi
program="$(realpath "$1")"
repo="$(realpath "$2")"
locale="$3"
file="$4"
wine="${5:-}"

title="GTA VC - Wendrix v1.0"
tmp="$(mktemp -d)"
start="$tmp/start"
app=""
xserver=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  stop_own_x_server
  [ -n "$wine" ] && "$repo/scripts/wine-run.sh" taskkill.exe /f /im wendrix.exe >/dev/null 2>&1
  rm -rf "$tmp"
}
trap cleanup EXIT

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

[ -n "$wine" ] || start_own_x_server

"$repo/scripts/prepare-work-folder.sh" "$start" >/dev/null || fail "could not prepare the start folder"
game="$start/game"
if [ -n "$wine" ]; then game="Z:$(printf '%s' "$start/game" | tr '/' '\\')"; fi
printf '%s\r\n' "$game" >"$start/prop.dat"

# The desktop's language is the process's locale: Wine takes the Windows user's UI language from
# it. The other two variables are cleared so that LC_ALL alone says it.
if [ -z "$wine" ]; then
  (cd "$start" && exec env -u QT_QPA_PLATFORM -u LC_MESSAGES -u LANG LC_ALL="$locale" "$program") >"$tmp/wendrix.log" 2>&1 &
else
  (cd "$start" && exec env -u LC_MESSAGES -u LANG LC_ALL="$locale" "$repo/scripts/wine-run.sh" "$program") \
    >"$tmp/wendrix.log" 2>&1 &
fi
app=$!
watched=$app
wait_for 120 "the main window's showing" shown "$title"

remembered() { [ "$(tr -d '\r' <"$start/prop.dat" | sed -n 2p)" = "$file" ]; }
wait_for 20 "prop.dat's remembering $file" remembered
echo "The first start in $locale applied and remembered $file."
