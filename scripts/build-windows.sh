#!/usr/bin/env bash
# Builds the native Windows program with MinGW-w64 (a static wendrix.exe that needs nothing but
# Windows' own DLLs) and packs build/windows/wendrix-windows.zip: wendrix.exe, the shipped
# languages/ and a short read-me. Installs what it needs first (scripts/windows-deps.sh).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build/windows"
stage="$build/wendrix"

"$repo/scripts/windows-deps.sh"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DWENDRIX_TESTS=OFF
cmake --build "$build" --target wendrix --parallel 2

rm -rf "$stage"
mkdir -p "$stage/languages"
x86_64-w64-mingw32-strip -o "$stage/wendrix.exe" "$build/wendrix.exe"
cp "$repo"/languages/*.txt "$stage/languages/"
# Windows' own editor reads CR LF.
sed 's/$/\r/' >"$stage/READ-ME.txt" <<'TEXT'
Wendrix 1.0 - a vehicle handling editor for GTA Vice City

Start wendrix.exe. It needs nothing installed; keep the languages folder beside it.

At the first start Wendrix asks for the game's program gta-vc.exe in your GTA Vice City
folder. It remembers the folder in prop.dat beside wendrix.exe and, the first time, keeps a
backup of the game's handling data as data\handling.cfg.bak.

Pick a vehicle class and a vehicle, change its values (each is checked against its range
when you leave its field) and click the save button to write data\handling.cfg. The language
box at the bottom right switches between the files of the languages folder.
TEXT
rm -f "$build/wendrix-windows.zip"
(cd "$build" && cmake -E tar cf wendrix-windows.zip --format=zip wendrix)
echo "Made $build/wendrix-windows.zip"
