#!/usr/bin/env bash
# Takes the README's screenshot of the Windows program, wendrix.exe under Wine in Xvfb.
# Usage: screenshot-windows.sh OUTPUT.png [LANGUAGE-FILE [SECTION]]   (English.txt when none is
# named; SECTION 1, 2 or 3 shows the first boat, bike or aircraft, chosen with the arrow
# key in the section box, which has the focus at start; SECTION changes shows the list of changes,
# opened with Ctrl+D; SECTION problems damages the example file first (damage-example-file.sh) and
# shows the problems window that comes at the start)
# MARKED=1 first keeps the example file as the backup and then changes a few values of it
# (change-example-values.sh), which the window then marks.
# Environment: SCALE=1.5 or 2 takes it at 150 % or 200 % (Windows' DPI setting, in a Wine prefix
# of the screenshot's own, so the tests' prefix keeps 96 DPI).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "$1")"
language="${2:-English.txt}"
section="${3:-0}"
work="$repo/build/screenshot-windows"
scale="${SCALE:-1}"
dpi=$(awk -v scale="$scale" 'BEGIN { printf "%d", 96 * scale + 0.5 }')
screen=$(awk -v scale="$scale" 'BEGIN { printf "%dx%dx24", 800 * scale, 560 * scale }')

"$repo/scripts/build-windows.sh" >/dev/null
"$repo/scripts/prepare-work-folder.sh" "$work"
printf 'Z:%s\r\n%s\r\n' "$(printf '%s' "$work/game" | tr '/' '\\')" "$language" >"$work/prop.dat"
find "$work/languages" -type f ! -name "$language" -delete
# A window's caption in the language shown: line N (counted from 1) of its file, in UTF-8.
caption() { sed -n "${1}p" "$work/languages/$language" | tr -d '\r' | iconv -f cp1252 -t utf-8; }
if [ "${MARKED:-0}" = 1 ]; then "$repo/scripts/change-example-values.sh" "$work"; fi
if [ "$section" = problems ]; then "$repo/scripts/damage-example-file.sh" "$work"; fi

if [ "$dpi" != 96 ]; then
  export WENDRIX_WINEPREFIX="$repo/build/screenshot-windows-prefix-$dpi"
  "$repo/scripts/wine-run.sh" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
  "$repo/scripts/wine-run.sh" --stop
fi

cd "$work"
xvfb-run -a -s "-screen 0 $screen" bash -c '
  "$0" "$1" & app=$!
  sleep 6
  # The program keeps its other windows hidden, some under the caption of the main window: only
  # the visible ones count.
  title="GTA VC - Wendrix v1.0"
  if [ "$3" = problems ]; then
    title="$5"
  elif [ "$3" = changes ]; then
    xdotool search --sync --onlyvisible --name "$title" windowfocus --sync key ctrl+d
    sleep 3
    title="$4"
  elif [ "$3" -gt 0 ]; then
    xdotool search --sync --onlyvisible --name "$title" windowfocus --sync
    for _ in $(seq "$3"); do xdotool key Down; done
    sleep 2
  fi
  # The window as Wine draws it, frame included: its size and its place on the screen.
  window=$(xdotool search --onlyvisible --name "^$title\$" | head -1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  size="${WIDTH}x${HEIGHT}"
  place="+${X}+${Y}"
  import -window root -crop "${size}${place}" +repage "$2"
  kill $app' "$repo/scripts/wine-run.sh" "$repo/build/windows/wendrix-1.0-windows-x64/wendrix.exe" "$out" "$section" \
  "$(caption 263)" "$(caption 282)"
