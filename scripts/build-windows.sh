#!/usr/bin/env bash
# Builds the native Windows program with MinGW-w64 (a static wendrix.exe that needs nothing but
# Windows' own DLLs) and packs build/windows/wendrix-1.0-windows-x64.zip (scripts/make-windows-zip.sh).
# Installs only what building the program needs first (scripts/windows-deps.sh: the cross
# compiler, nasm and libjpeg-turbo; not Wine or GoogleTest, which only the tests need).
# Environment: WENDRIX_WINDOWS_BUILD (default build/windows), and windows-deps.sh's.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WENDRIX_WINDOWS_BUILD:-$repo/build/windows}"

"$repo/scripts/windows-deps.sh"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DWENDRIX_TESTS=OFF
cmake --build "$build" --target wendrix --parallel 2

"$repo/scripts/make-windows-zip.sh" "$build/wendrix.exe" "$build"
