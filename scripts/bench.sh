#!/usr/bin/env bash
# Builds the benchmarks in a Release build and runs them once: the handling file's hot paths,
# the edit history's and the comparison with the backup; arguments go to every benchmark program
# (e.g. --benchmark_filter=Split).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build/bench"

"$repo/scripts/install-packages.sh" bench
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWENDRIX_BENCH=ON -DWENDRIX_TESTS=OFF
cmake --build "$build" --target wendrix_bench wendrix_history_bench wendrix_comparison_bench --parallel 2

"$build/bench/wendrix_bench" "$@"
"$build/bench/wendrix_history_bench" "$@"
exec "$build/bench/wendrix_comparison_bench" "$@"
