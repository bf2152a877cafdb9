#!/usr/bin/env bash
# Checks of the Windows build that look at a program rather than run its tests.
#   program_checks.sh ImportsOnlyWindowsOwnLibraries PROGRAM.exe
#       the program needs nothing but Windows' own DLLs (the C and C++ runtimes, libjpeg-turbo
#       and the rest are linked in)
#   program_checks.sh HasTheFastPictureDecoding PROGRAM.exe
#       libjpeg-turbo's SIMD code is linked in
#   program_checks.sh DeclaresItsPrivilegesSystemsAndCopyright PROGRAM.exe
#       the manifest runs it as the user who starts it and names the Windows versions it is made
#       for, and its version carries a copyright
#   program_checks.sh ACrashIsNeverSuccess CRASHING.exe
#       a program that crashes under scripts/wine-run.sh ends with a non-zero code (and not one
#       of 125-127, which would be the runner or the shell failing)
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
check=$1
program=$2

case "$check" in
  ImportsOnlyWindowsOwnLibraries)
    own='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comctl32|comdlg32|shlwapi|uxtheme|msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+)\.dll$'
    imports=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' |
      tr '[:upper:]' '[:lower:]')
    echo "imports:" $imports
    grep -q '^kernel32\.dll$' <<<"$imports" || { echo "FAILED: no imports read"; exit 1; }
    foreign=$(grep -Ev "$own" <<<"$imports")
    [ -z "$foreign" ] || { echo "FAILED: imports beyond Windows' own:" $foreign; exit 1; }
    ;;
  HasTheFastPictureDecoding)
    symbols=$(x86_64-w64-mingw32-nm "$program")
    grep -q ' T jsimd_idct_islow_avx2$' <<<"$symbols" ||
      { echo "FAILED: no SIMD code of libjpeg-turbo in $program"; exit 1; }
    ;;
  DeclaresItsPrivilegesSystemsAndCopyright)
    # The manifest is kept as its UTF-8 text, the version's strings in UTF-16.
    grep -aq 'requestedExecutionLevel level="asInvoker"' "$program" ||
      { echo "FAILED: the manifest asks for no execution level"; exit 1; }
    grep -aq 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' "$program" ||
      { echo "FAILED: the manifest names no Windows 10 and 11"; exit 1; }
    strings -el "$program" | grep -q '^LegalCopyright$' ||
      { echo "FAILED: the version has no LegalCopyright"; exit 1; }
    ;;
  ACrashIsNeverSuccess)
    # With Wine's own crash handling and a display, the crash would wait for someone to close
    # Wine's crash window: the time limit turns that into a failure (124) instead of a hang.
    out=$(timeout 120 "$root/scripts/wine-run.sh" "$program" 2>&1)
    rc=$?
    out=${out//$'\r'/}
    echo "$out"
    echo "exit code $rc"
    grep -q '^crashing on purpose$' <<<"$out" || { echo "FAILED: the program did not start"; exit 1; }
    [ "$rc" -ne 0 ] && [ "$rc" -lt 124 ] || { echo "FAILED: the crash exited $rc"; exit 1; }
    ;;
  *)
    echo "unknown check: $check" >&2
    exit 2
    ;;
esac
