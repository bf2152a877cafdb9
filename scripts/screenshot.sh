#!/usr/bin/env bash
# Takes the README's screenshot of the main window from the real program under Xvfb.
# Usage: screenshot.sh OUTPUT.png [LANGUAGE-FILE [SECTION]]   (English.txt when none is named;
# SECTION 1, 2 or 3 shows the first boat, bike or aircraft, chosen with the arrow key in the
# section box, which has the focus at start; SECTION flags shows the first car's flags window,
# opened with a click on its button; SECTION changes shows the list of changes, opened with Ctrl+D;
# SECTION problems damages the example file first (damage-example-file.sh) and shows the problems
# window that comes at the start)
# MARKED=1 first keeps the example file as the backup and then changes a few values of it
# (change-example-values.sh), which the window then marks.
# SCALE=1.5 or SCALE=2 shoots the window at 150 % or 200 % (Qt's QT_SCALE_FACTOR), on a screen
# and in a crop that grow with it. BUILD=FOLDER takes the program already built there instead of
# building build/release.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "$1")"
language="${2:-English.txt}"
section="${3:-0}"
scale="${SCALE:-1}"
if [ -n "${BUILD:-}" ]; then
  build="$(realpath -m "$BUILD")"
  work="$build/screenshot"
else
  build="$repo/build/release"
  work="$repo/build/screenshot"
  "$repo/scripts/build-editor.sh"
fi
# A length in the window's own pixels, in the screen's pixels at the scale.
scaled() { awk -v pixels="$1" -v scale="$scale" 'BEGIN { printf "%d", pixels * scale + 0.5 }'; }
if [ "$scale" != 1 ]; then export QT_SCALE_FACTOR="$scale"; fi

"$repo/scripts/prepare-work-folder.sh" "$work" "$language"
find "$work/languages" -type f ! -name "$language" -delete
# A window's caption in the language shown: line N (counted from 1) of its file, in UTF-8.
caption() { sed -n "${1}p" "$work/languages/$language" | tr -d '\r' | iconv -f cp1252 -t utf-8; }
if [ "${MARKED:-0}" = 1 ]; then "$repo/scripts/change-example-values.sh" "$work"; fi
if [ "$section" = problems ]; then "$repo/scripts/damage-example-file.sh" "$work"; fi

cd "$work"
xvfb-run -a -s "-screen 0 $(scaled 800)x$(scaled 560)x24" bash -c '
  "$0" & app=$!
  sleep 3
  crop=$3
  if [ "$2" = flags ]; then
    # The flags button, in the record frame at the window'"'"'s design position.
    xdotool mousemove $4 click 1
    sleep 2
    geometry=$(xwininfo -root -tree | grep -F "\"$5\"" | awk "{ print \$(NF-1), \$NF }" | head -1)
    crop="${geometry%% *}"
    crop="${crop%%+*}${geometry##* }"
  elif [ "$2" = problems ]; then
    geometry=$(xwininfo -root -tree | grep -F "\"$7\"" | awk "{ print \$(NF-1), \$NF }" | head -1)
    crop="${geometry%% *}"
    crop="${crop%%+*}${geometry##* }"
  elif [ "$2" = changes ]; then
    xdotool search --sync --onlyvisible --name "GTA VC - Wendrix" windowfocus --sync key ctrl+d
    sleep 2
    geometry=$(xwininfo -root -tree | grep -F "\"$6\"" | awk "{ print \$(NF-1), \$NF }" | head -1)
    crop="${geometry%% *}"
    crop="${crop%%+*}${geometry##* }"
  elif [ "$2" -gt 0 ]; then
    xdotool search --sync --onlyvisible --name "GTA VC - Wendrix" windowfocus --sync
    for _ in $(seq "$2"); do xdotool key Down; done
    sleep 1
  fi
  import -window root -crop "$crop" +repage "$1"
  kill $app' "$build/wendrix" "$out" "$section" \
  "$(scaled 668)x$(scaled 391)+$(scaled 90)+$(scaled 120)" "$(scaled 719) $(scaled 396)" \
  "$(caption 191)" "$(caption 263)" "$(caption 282)"
