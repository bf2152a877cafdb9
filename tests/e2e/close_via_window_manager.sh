#!/usr/bin/env bash
# The built program on a real X server: start it in a prepared start folder, close the main
# window and then the credits window the way a window manager does, and check that it ends
# with exit code 0 and leaves every file of the start and game folders as it was. The windows
# are found by their exact captions, so a caption with anything appended fails.
# Usage: close_via_window_manager.sh WENDRIX WM_CLOSE REPO
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 WENDRIX WM_CLOSE REPO" >&2
  exit 2
fi
wendrix="$1"
wm_close="$2"
repo="$3"

title="GTA VC - Wendrix v1.0"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
start="$tmp/start"

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$repo/scripts/prepare-work-folder.sh" "$start" || fail "could not prepare the start folder"
snapshot >"$tmp/before" || fail "could not read the start folder"

# The main window by its exact caption and the program's window class, then the credits window.
WINDOW_WAIT=10 expect_closed_in_order 60 "$wm_close" "$title|Wendrix" "$title" -- env -u QT_QPA_PLATFORM "$wendrix"

expect_no_file_changed

echo "The program closed through the window manager's close requests with exit code 0 and changed no file."
