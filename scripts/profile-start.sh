#!/usr/bin/env bash
# Where the start-up's time goes: runs the program RUNS times on the example game's handling
# file and on the generated 14 MB one (scripts/bench-files.sh), with WENDRIX_START_TRACE set (each
# phase of the start writes when it ends, see platform/StartTrace.h) and WENDRIX_EXIT_WHEN_SHOWN
# (the program ends once its window is shown and painted, the benchmarks' end point), and prints
# the median milliseconds of each phase. "process start and end" is what the shell measures
# beyond the phases: starting the process and its libraries (and, under Wine, Wine), and ending it.
#
# Usage: scripts/profile-start.sh linux|windows [RUNS]      (RUNS default 11)
# The Linux program of build/bench-linux (scripts/bench-linux.sh builds it), in an Xvfb of its own;
# the Windows program of build/bench-windows (scripts/bench-windows.sh builds it), under Wine in
# that build's own prefix. WENDRIX_BENCH_PROGRAM names another build of the program.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
system="${1:-}"
runs="${2:-11}"
case "$system" in
  linux) program="$(realpath -m "${WENDRIX_BENCH_PROGRAM:-$repo/build/bench-linux/wendrix}")" ;;
  windows) program="$(realpath -m "${WENDRIX_BENCH_PROGRAM:-$repo/build/bench-windows/wendrix.exe}")" ;;
  *) echo "usage: $0 linux|windows [RUNS]" >&2; exit 2 ;;
esac
[ -e "$program" ] || { echo "no program at $program: run scripts/bench-$system.sh first" >&2; exit 1; }
if [ -z "${WENDRIX_BENCH_DISPLAY:-}" ]; then
  WENDRIX_BENCH_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi

# shellcheck source=scripts/bench-files.sh
. "$repo/scripts/bench-files.sh"
scratch=$(mktemp -d)
if [ "$system" = windows ]; then
  export WENDRIX_WINEPREFIX="$repo/build/bench-windows/wineprefix"
  # shellcheck source=scripts/wine-env.sh
  . "$repo/scripts/wine-env.sh"
  wendrix_wine_init
  trap 'wendrix_wine_stop; rm -rf "$scratch"' EXIT
else
  export QT_QPA_PLATFORM=xcb
  trap 'rm -rf "$scratch"' EXIT
fi

# Runs the program once in FOLDER; prints "PHASE<TAB>MILLISECONDS" for each phase, the
# milliseconds it took alone.
phases_of_one_run() {
  local start end
  start=$EPOCHREALTIME
  if [ "$system" = windows ]; then
    wendrix_wine_session
    (cd "$1" && WENDRIX_START_TRACE=1 WENDRIX_EXIT_WHEN_SHOWN=1 timeout 120 wine "$program" </dev/null \
      2>"$scratch/trace" >/dev/null) || true
  else
    (cd "$1" && WENDRIX_START_TRACE=1 WENDRIX_EXIT_WHEN_SHOWN=1 timeout 120 "$program" </dev/null \
      2>"$scratch/trace" >/dev/null) || true
  fi
  end=$EPOCHREALTIME
  grep '^start: ' "$scratch/trace" | sed 's/^start: //' |
    awk -v total="$(awk -v a="$start" -v b="$end" 'BEGIN { print (b - a) * 1000 }')" '
      { ms = $NF; $NF = ""; sub(/ $/, ""); printf "%s\t%.2f\n", $0, ms - last; last = ms }
      END { printf "process start and end\t%.2f\n", total - last }'
}

# Prints the median of each phase over RUNS runs in FOLDER, in the phases' order.
median_phases() {
  local i
  : >"$scratch/all"
  phases_of_one_run "$1" >/dev/null
  for ((i = 0; i < runs; i++)); do phases_of_one_run "$1" >>"$scratch/all"; done
  awk -F '\t' '!seen[$1]++ { print $1 }' "$scratch/all" | while IFS= read -r phase; do
    printf '%s\t%s\n' "$phase" "$(awk -F '\t' -v p="$phase" '$1 == p { print $2 }' "$scratch/all" | median)"
  done
}

make_work_folder "$scratch/typical" "$repo/examples/game/data/handling.cfg" "$system"
generate_large_file "$scratch/large.cfg"
make_work_folder "$scratch/large" "$scratch/large.cfg" "$system"
rm "$scratch/large.cfg"
median_phases "$scratch/typical" >"$scratch/typical.txt"
median_phases "$scratch/large" >"$scratch/large.txt"
echo "Start-up phases of $program, medians of $runs runs, in ms"
printf '| %-34s | %12s | %14s |\n' phase "typical file" "14 MB file"
printf '|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..36})" "$(printf -- '-%.0s' {1..14})" "$(printf -- '-%.0s' {1..16})"
paste "$scratch/typical.txt" "$scratch/large.txt" | awk -F '\t' '{ printf "| %-34s | %12s | %14s |\n", $1, $2, $4 }'
