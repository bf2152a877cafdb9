#!/usr/bin/env bash
# The zip users download: the program, the shipped languages, the read-me, the program's licence
# and the licences and notices of what is linked into the program.
# Usage: zip_test.sh WENDRIX.EXE
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$root/scripts/make-windows-zip.sh" "$program" "$out" >/dev/null
zip="$out/wendrix-1.0-windows-x64.zip"
[ -f "$zip" ] || fail "no $zip"
entries=$(cd "$out" && cmake -E tar tf "$zip")
for entry in wendrix.exe READ-ME.txt LICENSE.txt languages/English.txt languages/French.txt \
    languages/German.txt languages/Italian.txt languages/Spanish.txt \
    licenses/libjpeg-turbo-LICENSE.md licenses/libjpeg-turbo-README.ijg.txt \
    licenses/mingw-w64-runtime.txt licenses/gcc-runtime-libraries.txt; do
  grep -qx "wendrix-1.0-windows-x64/$entry" <<<"$entries" || fail "the zip lacks $entry"
done

mkdir "$out/unpacked"
(cd "$out/unpacked" && cmake -E tar xf "$zip")
readme="$out/unpacked/wendrix-1.0-windows-x64/READ-ME.txt"
grep -q "This software is based in part on the work of the Independent JPEG Group." "$readme" ||
  fail "the read-me lacks the sentence libjpeg-turbo's licence asks for"
grep -q "Program Files" "$readme" || fail "the read-me does not say what to do when the game is under Program Files"
grep -q "MIT License" "$out/unpacked/wendrix-1.0-windows-x64/LICENSE.txt" || fail "LICENSE.txt is not the program's licence"
echo "The zip holds the program, its languages, its licence and the third-party notices."
