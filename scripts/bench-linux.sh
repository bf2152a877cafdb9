#!/usr/bin/env bash
# Times the Linux program's start-up in Xvfb: from starting the process to its main window being
# mapped (polled every 5 ms), on the example game folder, alternating with another build of the
# program when one is given (an earlier one, to compare with), and reports the medians.
# Usage: scripts/bench-linux.sh [RUNS [OTHER-PROGRAM]]   (RUNS default 15; builds build/release)
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-15}"
other="${2:-}"
if [ -z "${WENDRIX_BENCH_DISPLAY:-}" ]; then
  "$repo/scripts/build-editor.sh" >/dev/null
  WENDRIX_BENCH_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$repo/scripts/prepare-work-folder.sh" "$work" English.txt >/dev/null

# Prints the seconds PROGRAM takes to map its main window.
time_start() {
  local start end pid
  start=$EPOCHREALTIME
  (cd "$work" && exec "$1" >/dev/null 2>&1) &
  pid=$!
  until xdotool search --onlyvisible --name "GTA VC - Wendrix" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$1 ended without showing its window" >&2; exit 1; }
    sleep 0.005
  done
  end=$EPOCHREALTIME
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

programs=("$repo/build/release/wendrix")
[ -n "$other" ] && programs+=("$(realpath "$other")")
declare -A times
for ((i = 0; i < runs; i++)); do
  # Which goes first alternates too.
  order=("${programs[@]}")
  if ((i % 2 == 1)) && [ ${#programs[@]} = 2 ]; then order=("${programs[1]}" "${programs[0]}"); fi
  for program in "${order[@]}"; do times[$program]+="$(time_start "$program") "; done
done
for program in "${programs[@]}"; do
  # shellcheck disable=SC2086  # the times, one word each
  echo "$program: median $(printf '%s\n' ${times[$program]} | median) s of $runs runs (${times[$program]% })"
done
