#!/usr/bin/env bash
# Builds and runs every test: the Linux tests twice on Qt's offscreen platform, once built with
# AddressSanitizer and UndefinedBehaviorSanitizer and once optimised as a release is (so that a test
# that hangs on the build's speed, or code that behaves otherwise when optimised, fails here), and
# the Windows build, cross-built with MinGW-w64, under Wine (its portable tests, the component
# tests, and the program closed end to end).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build/tests"
release="$repo/build/tests-release"
windows="$repo/build/windows-tests"

"$repo/scripts/install-packages.sh"

# The Windows program and its tests, run under Wine through the toolchain's emulator.
"$repo/scripts/windows-deps.sh" --tests
cmake -S "$repo" -B "$windows" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DWENDRIX_TESTS=ON
cmake --build "$windows" --parallel 2
# Wine now and then ends a program right at its start with exit code 1 and no output at all
# (seen about once in a few hundred starts, in tests that cannot fail that way, such as the
# file-name masks): a test that fails is run once more. All run on one X display of their own,
# as a Wine session is bound to one.
(cd "$windows" && xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  ctest --output-on-failure --timeout 300 --repeat until-pass:2)

linux_tests() {
  (cd "$1" && ctest --output-on-failure --timeout 300 -j2)
}

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWENDRIX_SANITIZE=ON -DWENDRIX_TESTS=ON \
  -DWENDRIX_E2E_TESTS=ON -DWENDRIX_WINDOWS_PROGRAM="$windows/wendrix.exe"
cmake --build "$build"
# The Windows program's end-to-end test is the same in both; it runs with the first.
cmake -S "$repo" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWENDRIX_TESTS=ON -DWENDRIX_E2E_TESTS=ON
cmake --build "$release"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$repo/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
linux_tests "$build"
linux_tests "$release"
