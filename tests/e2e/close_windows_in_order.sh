#!/usr/bin/env bash
# Runs inside an X session: starts COMMAND, closes its windows one after the other the way a
# window manager does, and waits for the program to end by itself. Each WINDOW is a title, or
# TITLE|CLASS when the window's class must be CLASS. The program's exit code goes to
# STATUS_FILE; nothing is written there when a window did not come or the program did not end.
# Usage: close_windows_in_order.sh WM_CLOSE STATUS_FILE WINDOW... -- COMMAND [ARGS...]
# Environment: WINDOW_WAIT, seconds each of wm_close's waits (window shown, window gone) and the
# wait for the program's end may take (default 15).
set -uo pipefail
wm_close="$1"
status_file="$2"
shift 2
windows=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  windows+=("$1")
  shift
done
[ $# -ge 2 ] || { echo "usage: $0 WM_CLOSE STATUS_FILE WINDOW... -- COMMAND [ARGS...]" >&2; exit 2; }
shift

window_wait=${WINDOW_WAIT:-15}
program_end_wait=$window_wait

"$@" &
app=$!

stop_program() {
  kill "$app" 2>/dev/null
  sleep 1
  kill -KILL "$app" 2>/dev/null
  wait "$app" 2>/dev/null
}

for window in "${windows[@]}"; do
  title="${window%%|*}"
  class=()
  [ "$window" = "$title" ] || class=("${window#*|}")
  if ! "$wm_close" "$title" "$window_wait" "${class[@]}"; then
    echo "the window \"$title\" did not appear${class:+ with the class ${class[0]}}, or did not close" >&2
    stop_program
    exit 1
  fi
done

waited=0
while kill -0 "$app" 2>/dev/null; do
  if [ "$waited" -ge $((program_end_wait * 10)) ]; then
    echo "the program was still running ${program_end_wait} s after its last window had closed" >&2
    stop_program
    exit 1
  fi
  sleep 0.1
  waited=$((waited + 1))
done
wait "$app"
echo $? >"$status_file"
