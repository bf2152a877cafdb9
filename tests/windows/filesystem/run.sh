#!/usr/bin/env bash
# Builds the Windows file-call tests with the MinGW-w64 toolchain and runs them under Wine, once
# per ANSI code page (see CMakeLists.txt). Needs the cross prefix and the Wine prefix that
# scripts/windows-deps.sh makes.
#
# Usage: tests/windows/filesystem/run.sh [BUILD_DIR]     default build/windows/filesystem
# Environment: JOBS (build jobs, default 2); the Wine settings of scripts/wine-env.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
build=${1:-$root/build/windows/filesystem}
jobs=${JOBS:-2}

cmake -S "$root/tests/windows/filesystem" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure
