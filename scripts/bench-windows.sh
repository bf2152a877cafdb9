#!/usr/bin/env bash
# Times the Windows program's start-up under Wine in Xvfb against a bare Win32 program with the
# same main window (bench/win32/BareWindow.cpp): from starting the process to its main window
# shown and painted, for the example game's handling file and for a generated one of 14 MB
# (100,000 records, 97,000 of them in the listed section; made in a temporary folder and removed
# after).
#
# The end point: both programs run with WENDRIX_EXIT_WHEN_SHOWN set, which makes them end the
# first time their message loop finds nothing left to do with the window visible (no message
# waiting, nothing left to paint). A run is timed from the shell, from `wine PROGRAM` to its
# exit, so Wine's own start of a process counts in both alike. The two programs take turns
# (which of them goes first alternates too), after one untimed run of each; the medians and
# their ratio are reported.
#
# Usage: scripts/bench-windows.sh [RUNS]     (RUNS per program and file, default 11)
# Builds in build/bench-windows (WENDRIX_BENCH_BUILD to name another), with a Wine prefix of its
# own there and an Xvfb of its own, so that no other Wine session disturbs the timings.
# WENDRIX_BENCH_PROGRAM names another wendrix.exe to time (an earlier build, to compare with).
set -euo pipefail
if [ -z "${WENDRIX_BENCH_DISPLAY:-}" ]; then
  WENDRIX_BENCH_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WENDRIX_BENCH_BUILD:-$repo/build/bench-windows}"
runs="${1:-11}"
program="$(realpath -m "${WENDRIX_BENCH_PROGRAM:-$build/wendrix.exe}")"

"$repo/scripts/windows-deps.sh" --tests >/dev/null
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DWENDRIX_TESTS=OFF -DWENDRIX_BENCH=ON >/dev/null
cmake --build "$build" --target wendrix wendrix_bare_window --parallel 2 >/dev/null

export WENDRIX_WINEPREFIX="$build/wineprefix"
# shellcheck source=scripts/wine-env.sh
. "$repo/scripts/wine-env.sh"

scratch=$(mktemp -d)
trap 'wendrix_wine_stop; rm -rf "$scratch"' EXIT

# shellcheck source=scripts/bench-files.sh
. "$repo/scripts/bench-files.sh"

windows_path() { printf 'Z:%s' "$(printf '%s' "$1" | tr '/' '\\')"; }

# Runs one program to its end point and prints the seconds it took.
# Usage: time_run bare|wendrix FOLDER
time_run() {
  local start end rc=0
  wendrix_wine_session
  start=$EPOCHREALTIME
  if [ "$1" = bare ]; then
    (cd "$2" && WENDRIX_EXIT_WHEN_SHOWN=1 timeout 120 wine "$build/bench/wendrix_bare_window.exe" \
      "$(windows_path "$2/game/data/handling.cfg")" </dev/null >/dev/null 2>&1) || rc=$?
  else
    (cd "$2" && WENDRIX_EXIT_WHEN_SHOWN=1 timeout 120 wine "$program" </dev/null >/dev/null 2>&1) || rc=$?
  fi
  end=$EPOCHREALTIME
  [ "$rc" = 0 ] || { echo "$1 did not reach its end point in $2 (exit code $rc)" >&2; exit 1; }
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}

# Usage: bench NAME FOLDER
bench() {
  local bare=() wendrix=() i
  time_run bare "$2" >/dev/null
  time_run wendrix "$2" >/dev/null
  for ((i = 0; i < runs; i++)); do
    if ((i % 2 == 0)); then
      bare+=("$(time_run bare "$2")")
      wendrix+=("$(time_run wendrix "$2")")
    else
      wendrix+=("$(time_run wendrix "$2")")
      bare+=("$(time_run bare "$2")")
    fi
  done
  local bare_median wendrix_median
  bare_median=$(printf '%s\n' "${bare[@]}" | median)
  wendrix_median=$(printf '%s\n' "${wendrix[@]}" | median)
  echo "$1:"
  echo "  bare window: ${bare[*]}"
  echo "  wendrix.exe: ${wendrix[*]}"
  awk -v n="$1" -v b="$bare_median" -v w="$wendrix_median" -v r="$runs" \
    'BEGIN { printf "  medians of %d runs: bare %.3f s, wendrix %.3f s, ratio %.2f\n", r, b, w, w / b }'
}

make_work_folder "$scratch/typical" "$repo/examples/game/data/handling.cfg" windows
generate_large_file "$scratch/large.cfg"
make_work_folder "$scratch/large" "$scratch/large.cfg" windows
rm "$scratch/large.cfg"
echo "Start-up to the shown main window under Wine $(wine --version 2>/dev/null) in Xvfb, $runs runs each"
echo "wendrix.exe: $program"
bench "typical file ($(stat -c %s "$scratch/typical/game/data/handling.cfg") bytes)" "$scratch/typical"
bench "large file ($(stat -c %s "$scratch/large/game/data/handling.cfg") bytes, 100,000 records)" "$scratch/large"
