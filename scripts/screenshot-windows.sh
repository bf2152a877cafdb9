#!/usr/bin/env bash
# Takes the README's screenshot of the Windows program, wendrix.exe under Wine in Xvfb.
# Usage: screenshot-windows.sh OUTPUT.png [LANGUAGE-FILE [SECTION]]   (the language file listed
# first is used; SECTION 1, 2 or 3 shows the first boat, bike or aircraft, chosen with the arrow
# key in the section box, which has the focus at start)
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "$1")"
language="${2:-}"
section="${3:-0}"
work="$repo/build/screenshot-windows"

"$repo/scripts/build-windows.sh" >/dev/null
"$repo/scripts/prepare-work-folder.sh" "$work"
printf 'Z:%s\r\n' "$(printf '%s' "$work/game" | tr '/' '\\')" >"$work/prop.dat"
if [ -n "$language" ]; then
  find "$work/languages" -type f ! -name "$language" -delete
fi

cd "$work"
xvfb-run -a -s "-screen 0 800x560x24" bash -c '
  "$0" "$1" & app=$!
  sleep 6
  if [ "$3" -gt 0 ]; then
    xdotool search --sync --name "GTA VC - Wendrix" windowfocus --sync
    for _ in $(seq "$3"); do xdotool key Down; done
    sleep 2
  fi
  # The window as Wine draws it, frame included: its size and its place on the screen.
  geometry=$(xwininfo -root -tree | grep -F "\"GTA VC - Wendrix v1.0\"" | awk "{ print \$(NF-1), \$NF }" | head -1)
  size=${geometry%% *}
  place=${geometry##* }
  import -window root -crop "${size%%+*}${place}" +repage "$2"
  kill $app' "$repo/scripts/wine-run.sh" "$repo/build/windows/wendrix-1.0-windows-x64/wendrix.exe" "$out" "$section"
