#!/usr/bin/env bash
# Proves the Windows cross build and the Wine runner: prepares the cross dependencies
# (scripts/windows-deps.sh), configures and builds tests/windows with the MinGW-w64 toolchain
# file, runs its tests with CTest under Wine, and checks that
#   a) the test program passes and exits 0 under scripts/wine-run.sh,
#   b) a crash on purpose ends it with a non-zero exit code,
#   c) the programs import only Windows' own DLLs (the import check itself is shown to reject
#      a program linked against the MinGW runtime DLLs),
#   d) a Win32 window with a button runs on the private Xvfb and exits 0,
#   e) libjpeg-turbo's SIMD code is linked in.
# Needs no display: programs share a private Xvfb that the runner starts.
# Usage: tests/windows/smoke.sh      Environment: WENDRIX_WINDOWS_SMOKE_BUILD (default
# build/windows-deps/smoke), JOBS (default 2).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${WENDRIX_WINDOWS_SMOKE_BUILD:-$root/build/windows-deps/smoke}
jobs=${JOBS:-2}
run=$root/scripts/wine-run.sh
objdump=x86_64-w64-mingw32-objdump

# Runs COMMAND..., reports how long it took, and returns its status.
timed() {
  local name=$1 start rc
  shift
  start=$EPOCHREALTIME
  "$@" && rc=0 || rc=$?
  echo "[smoke] $(awk -v n="$name" -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%-22s %6.1f s", n, b - a }')"
  return "$rc"
}

bash "$root/scripts/windows-deps.sh"
quiet() { "$@" >/dev/null; }
timed "configure" quiet cmake -S "$root/tests/windows" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release
timed "build" cmake --build "$build" -j "$jobs"

unset DISPLAY
passed=0
failed=0
pass() { echo "ok: $*"; passed=$((passed + 1)); }
fail() { echo "FAILED: $*"; failed=$((failed + 1)); }

if timed "ctest under Wine" ctest --test-dir "$build" --output-on-failure; then
  pass "CTest ran the tests under Wine"
else
  fail "CTest under Wine"
fi

# a) The whole test program, straight through the runner.
# Windows programs end their lines with CR LF; the checks read lines without the CR.
out=$("$run" "$build/smoke_tests.exe" 2>&1) && rc=0 || rc=$?
out=${out//$'\r'/}
if [ "$rc" -eq 0 ] && grep -q '^\[  PASSED  \] 6 tests\.$' <<<"$out"; then
  pass "smoke_tests.exe passes and exits 0"
else
  echo "$out"
  fail "smoke_tests.exe exited $rc"
fi

# b) A crash must not look like success. 125-127 would be the runner or the shell failing.
# With Wine's own AeDebug settings and a display, the crash waits for someone to close Wine's
# crash window: the time limit turns that into a failure (124) instead of a hang.
out=$(timeout 120 "$run" "$build/smoke_tests.exe" --gtest_filter=Crash.WhenAsked --crash 2>&1) &&
  rc=0 || rc=$?
out=${out//$'\r'/}
if grep -q '^crashing on purpose$' <<<"$out" && [ "$rc" -ne 0 ] && [ "$rc" -lt 125 ] &&
   ! grep -q 'OK \] Crash.WhenAsked' <<<"$out"; then
  pass "the crash on purpose exits $rc"
else
  echo "$out"
  fail "the crash on purpose exited $rc"
fi

# c) Imports: Windows' own DLLs only.
system_dll='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comctl32|comdlg32|ws2_32|shlwapi|uxtheme|msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+)\.dll$'
foreign_imports() {  # prints the DLLs that $1 imports beyond Windows' own
  "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]' |
    grep -Ev "$system_dll" || true
}
for exe in smoke_tests gui_smoke; do
  imports=$("$objdump" -p "$build/$exe.exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '\n' ' ')
  foreign=$(foreign_imports "$build/$exe.exe")
  if [ -n "$imports" ] && [ -z "$foreign" ]; then
    pass "$exe.exe imports only $imports"
  else
    fail "$exe.exe imports $foreign"
  fi
done
# The same check on a program linked the compiler's default way, against the runtime DLLs.
probe=$build/import-probe
mkdir -p "$probe"
printf '#include <iostream>\n#include <thread>\nint main() { std::thread t([] { std::cout << 1; }); t.join(); }\n' >"$probe/probe.cpp"
[ -f "$probe/probe.exe" ] || x86_64-w64-mingw32-g++-posix -std=c++20 -o "$probe/probe.exe" "$probe/probe.cpp"
foreign=$(foreign_imports "$probe/probe.exe" | tr '\n' ' ')
if grep -q 'libstdc++-6.dll' <<<"$foreign"; then
  pass "the import check rejects a dynamically linked program ($foreign)"
else
  fail "the import check let a dynamically linked program through ($foreign)"
fi

# d) A window with a button, on the private Xvfb (whose size it checks), closed by itself.
out=$("$run" "$build/gui_smoke.exe" 1280x1024 2>&1) && rc=0 || rc=$?
if [ "$rc" -eq 0 ]; then
  pass "gui_smoke.exe opened and closed its window on the private Xvfb"
else
  echo "$out"
  fail "gui_smoke.exe exited $rc"
fi

# e) The SIMD code of libjpeg-turbo is in the program.
symbols=$(x86_64-w64-mingw32-nm "$build/smoke_tests.exe")
if grep -q ' T jsimd_idct_islow_avx2$' <<<"$symbols"; then
  pass "libjpeg-turbo's SIMD code is linked in"
else
  fail "no SIMD code of libjpeg-turbo in smoke_tests.exe"
fi

echo "windows smoke: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
