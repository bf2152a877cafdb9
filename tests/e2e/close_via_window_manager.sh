#!/usr/bin/env bash
# The built program on a real X server: start it in a prepared start folder, close the main
# window and then the credits window the way a window manager does, and check that it ends
# with exit code 0 and leaves every file of the start and game folders as it was. The windows
# are found by their exact captions, so a caption with anything appended fails.
# With --wine, PROGRAM is the Windows program, run under Wine, and prop.dat names the game
# folder by its Windows path.
# Usage: close_via_window_manager.sh [--wine] PROGRAM WM_CLOSE REPO
set -uo pipefail

wine=false
if [ "${1:-}" = "--wine" ]; then
  wine=true
  shift
fi
if [ $# -ne 3 ]; then
  echo "usage: $0 [--wine] PROGRAM WM_CLOSE REPO" >&2
  exit 2
fi
program="$1"
wm_close="$2"
repo="$3"

title="GTA VC - Wendrix v1.0"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
start="$tmp/start"

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$repo/scripts/prepare-work-folder.sh" "$start" English.txt || fail "could not prepare the start folder"
if $wine; then
  # Wine shows the root as drive Z:.
  printf 'Z:%s\r\nEnglish.txt\r\n' "$(printf '%s' "$start/game" | tr '/' '\\')" >"$start/prop.dat"
fi
snapshot >"$tmp/before" || fail "could not read the start folder"

if $wine; then
  # Wine's first start of a program in a session takes its time: longer waits.
  WINDOW_WAIT=30 expect_closed_in_order 120 "$wm_close" "$title" "$title" -- "$repo/scripts/wine-run.sh" "$program"
else
  # The main window by its exact caption and the program's window class, then the credits
  # window.
  WINDOW_WAIT=10 expect_closed_in_order 60 "$wm_close" "$title|Wendrix" "$title" -- env -u QT_QPA_PLATFORM "$program"
fi

expect_no_file_changed

echo "$(basename "$program") closed through the window manager's close requests with exit code 0 and changed no file."
