#!/usr/bin/env bash
# The Windows program under Wine on a real X server: start wendrix.exe in a prepared start
# folder (prop.dat naming the game folder by its Windows path), close the main window and then
# the credits window the way a window manager does, and check that it ends with exit code 0
# and leaves every file of the start and game folders as it was.
# Usage: close_windows_program_under_wine.sh WENDRIX_EXE WM_CLOSE REPO
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 WENDRIX_EXE WM_CLOSE REPO" >&2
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

"$repo/scripts/prepare-work-folder.sh" "$start" || fail "could not prepare the start folder"
# The game folder as the Windows program names it: Wine shows the root as drive Z:.
printf 'Z:%s\r\n' "$(printf '%s' "$start/game" | tr '/' '\\')" >"$start/prop.dat"
snapshot >"$tmp/before" || fail "could not read the start folder"

# Wine's first start of a program in a session takes its time: longer waits.
WINDOW_WAIT=30 expect_closed_in_order 120 "$wm_close" "$title" "$title" -- "$repo/scripts/wine-run.sh" "$program"

expect_no_file_changed
echo "wendrix.exe closed under Wine through the window manager's close requests with exit code 0 and changed no file."
