#!/usr/bin/env bash
# Times the Linux program's start-up in Xvfb against a bare Qt Widgets program with the same
# main window (bench/qt/BareWindow.cpp): from starting the process to its main window shown and
# painted, for the example game's handling file and for a generated one of 14 MB (100,000
# records, 97,000 of them in the listed section; made in a temporary folder and removed after).
# Each program's peak memory (its maximum resident set, from /usr/bin/time) is reported too.
#
# The end point: both programs run with WENDRIX_EXIT_WHEN_SHOWN set, which makes them end the
# first time their event loop finds nothing left to do after their window's first paint (see
# platform/qt/QtWidgetSet.cpp). A run is timed from the shell, from starting the program to its
# exit, so the start of a process and of Qt counts in both alike. The two programs take turns
# (which of them goes first alternates too), after one untimed run of each; the medians and
# their ratio are reported. On the large file the program also finds the file too long for the
# game and opens its problems window over the main window, which the bare window does not.
#
# Usage: scripts/bench-linux.sh [RUNS]     (RUNS per program and file, default 11)
# Builds a Release build in build/bench-linux (WENDRIX_BENCH_BUILD to name another) and runs
# both programs on the xcb platform in an Xvfb of its own, so that no desktop disturbs the
# timings. WENDRIX_BENCH_PROGRAM names another wendrix to time (an earlier build, to compare
# with).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WENDRIX_BENCH_BUILD:-$repo/build/bench-linux}"
runs="${1:-11}"
program="$(realpath -m "${WENDRIX_BENCH_PROGRAM:-$build/wendrix}")"
bare_program="$build/bench/wendrix_bare_qt_window"

if [ -z "${WENDRIX_BENCH_DISPLAY:-}" ]; then
  for tool in xvfb-run /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "bench-linux.sh needs $tool (packages xvfb, time)" >&2; exit 1; }
  done
  targets=(wendrix_bare_qt_window)
  [ -n "${WENDRIX_BENCH_PROGRAM:-}" ] || targets+=(wendrix)
  nice cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWENDRIX_TESTS=OFF -DWENDRIX_BENCH=ON \
    >/dev/null
  nice cmake --build "$build" --target "${targets[@]}" --parallel 2 >/dev/null
  [ -x "$program" ] || { echo "no program to time at $program" >&2; exit 1; }
  WENDRIX_BENCH_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi

# The X server of xvfb-run, whatever platform the caller's environment names.
export QT_QPA_PLATFORM=xcb
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# shellcheck source=scripts/bench-files.sh
. "$repo/scripts/bench-files.sh"

# Runs one program to its end point and prints the seconds it took and its peak memory in KiB.
# Usage: time_run bare|wendrix FOLDER
time_run() {
  local start end rc=0
  local command=("$program")
  [ "$1" = bare ] && command=("$bare_program" "$2/game/data/handling.cfg")
  start=$EPOCHREALTIME
  (cd "$2" && WENDRIX_EXIT_WHEN_SHOWN=1 timeout 120 /usr/bin/time -f %M -o "$scratch/peak" "${command[@]}" \
    </dev/null >/dev/null 2>&1) || rc=$?
  end=$EPOCHREALTIME
  [ "$rc" = 0 ] || { echo "$1 did not reach its end point in $2 (exit code $rc)" >&2; exit 1; }
  awk -v a="$start" -v b="$end" -v peak="$(tail -n 1 "$scratch/peak")" 'BEGIN { printf "%.3f %d\n", b - a, peak }'
}

# Usage: bench NAME FOLDER
bench() {
  local -A seconds=() peaks=()
  local i name run
  time_run bare "$2" >/dev/null
  time_run wendrix "$2" >/dev/null
  for ((i = 0; i < runs; i++)); do
    local order=(bare wendrix)
    ((i % 2 == 0)) || order=(wendrix bare)
    for name in "${order[@]}"; do
      run=$(time_run "$name" "$2")
      seconds[$name]+="${run% *} "
      peaks[$name]+="$(awk -v k="${run#* }" 'BEGIN { printf "%.1f", k / 1024 }') "
    done
  done
  local bare_median wendrix_median bare_peak wendrix_peak
  # shellcheck disable=SC2086  # the figures, one word each
  {
    bare_median=$(printf '%s\n' ${seconds[bare]} | median)
    wendrix_median=$(printf '%s\n' ${seconds[wendrix]} | median)
    bare_peak=$(printf '%s\n' ${peaks[bare]} | median)
    wendrix_peak=$(printf '%s\n' ${peaks[wendrix]} | median)
  }
  echo "$1:"
  echo "  bare window, s:   ${seconds[bare]% }"
  echo "  wendrix, s:       ${seconds[wendrix]% }"
  echo "  bare window, MiB: ${peaks[bare]% }"
  echo "  wendrix, MiB:     ${peaks[wendrix]% }"
  awk -v b="$bare_median" -v w="$wendrix_median" -v r="$runs" \
    'BEGIN { printf "  medians of %d runs: bare %.3f s, wendrix %.3f s, ratio %.2f\n", r, b, w, w / b }'
  awk -v b="$bare_peak" -v w="$wendrix_peak" \
    'BEGIN { printf "  peak memory, medians: bare %.1f MiB, wendrix %.1f MiB, difference %+.1f MiB\n", b, w, w - b }'
}

make_work_folder "$scratch/typical" "$repo/examples/game/data/handling.cfg"
generate_large_file "$scratch/large.cfg"
make_work_folder "$scratch/large" "$scratch/large.cfg"
rm "$scratch/large.cfg"
echo "Start-up to the shown main window in Xvfb (Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6), xcb), $runs runs each"
echo "wendrix: $program"
bench "typical file ($(stat -c %s "$scratch/typical/game/data/handling.cfg") bytes)" "$scratch/typical"
bench "large file ($(stat -c %s "$scratch/large/game/data/handling.cfg") bytes, 100,000 records)" "$scratch/large"
