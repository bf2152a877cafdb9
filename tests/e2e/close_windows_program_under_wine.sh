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
window_wait=30
overall_limit=120

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
start="$tmp/start"

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$repo/scripts/prepare-work-folder.sh" "$start" || fail "could not prepare the start folder"
# The game folder as the Windows program names it: Wine shows the root as drive Z:.
printf 'Z:%s\r\n' "$(printf '%s' "$start/game" | tr '/' '\\')" >"$start/prop.dat"
snapshot >"$tmp/before" || fail "could not read the start folder"

session='
  start="$1" program="$2" wm_close="$3" title="$4" wait="$5" log="$6" status_file="$7" runner="$8"
  cd "$start" || exit 1
  "$runner" "$program" >"$log" 2>&1 &
  app=$!
  stop_program() { kill "$app" 2>/dev/null; sleep 1; kill -KILL "$app" 2>/dev/null; wait "$app" 2>/dev/null; }
  if ! "$wm_close" "$title" "$wait"; then
    echo "the main window did not appear or did not close" >&2; stop_program; exit 1
  fi
  if ! "$wm_close" "$title" "$wait"; then
    echo "the credits window did not appear or did not close" >&2; stop_program; exit 1
  fi
  wait "$app"
  echo $? >"$status_file"
'

timeout -k 5 "$overall_limit" xvfb-run -a -s "-screen 0 1024x768x24" \
  bash -c "$session" session "$start" "$program" "$wm_close" "$title" "$window_wait" \
  "$tmp/wendrix.log" "$tmp/status" "$repo/scripts/wine-run.sh"
session_status=$?
[ "$session_status" -eq 124 ] && fail "the X session did not end within $overall_limit s"
[ -s "$tmp/status" ] || fail "the X session ended with status $session_status before the program had ended"
exit_code="$(cat "$tmp/status")"
[ "$exit_code" = "0" ] || fail "the program ended with exit code $exit_code, not 0"

expect_no_file_changed
echo "wendrix.exe closed under Wine through the window manager's close requests with exit code 0 and changed no file."
