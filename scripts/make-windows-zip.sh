#!/usr/bin/env bash
# Packs the Windows program into the zip users download: wendrix.exe, the shipped languages/, a
# read-me, the program's licence and the licences and notices of what is linked into it
# (libjpeg-turbo, the MinGW-w64 runtime, GCC's runtime libraries).
# Usage: make-windows-zip.sh WENDRIX.EXE OUTPUT-FOLDER   (leaves OUTPUT-FOLDER/wendrix-1.0-windows-x64.zip)
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program=$1
out=$(mkdir -p "$2" && cd "$2" && pwd)
deps=${WENDRIX_WINDOWS_DEPS:-$repo/build/windows-deps}
name=wendrix-1.0-windows-x64
stage="$out/$name"

jpeg_source=$(ls -d "$deps"/src/libjpeg-turbo-*/ 2>/dev/null | head -1)
[ -n "$jpeg_source" ] || { echo "no libjpeg-turbo source in $deps/src: run scripts/windows-deps.sh" >&2; exit 1; }

rm -rf "$stage" "$out/$name.zip"
mkdir -p "$stage/languages" "$stage/licenses"
x86_64-w64-mingw32-strip -o "$stage/wendrix.exe" "$program"
cp "$repo"/languages/*.txt "$stage/languages/"
# Windows' own editor reads CR LF.
crlf() { sed 's/$/\r/'; }
crlf <"$repo/LICENSE" >"$stage/LICENSE.txt"
crlf <"${jpeg_source}LICENSE.md" >"$stage/licenses/libjpeg-turbo-LICENSE.md"
crlf <"${jpeg_source}README.ijg" >"$stage/licenses/libjpeg-turbo-README.ijg.txt"
crlf </usr/share/doc/mingw-w64-common/copyright >"$stage/licenses/mingw-w64-runtime.txt"
crlf </usr/share/doc/gcc-mingw-w64-base/copyright >"$stage/licenses/gcc-runtime-libraries.txt"
crlf >"$stage/READ-ME.txt" <<'TEXT'
Wendrix 1.0 - a vehicle handling editor for GTA Vice City

Start wendrix.exe. It needs nothing installed; keep the languages folder beside it.

At the first start Wendrix asks for the game's program gta-vc.exe in your GTA Vice City
folder. It remembers the folder, and the language you chose last, in prop.dat in the folder it
was started in (its own folder when you start it from Explorer), and the first time keeps a
backup of the game's handling data as data\handling.cfg.bak. To use another game folder,
delete prop.dat: the next start asks again.

Pick a vehicle class and a vehicle, change its values (each is checked against its range
when you leave its field) and click the save button to write data\handling.cfg. Wendrix comes
in English, French, German, Italian and Spanish: the first start speaks your Windows display
language when it is one of these, and English otherwise. The language box at the bottom right
switches between the files of the languages folder.

If saving fails with "could not be written" and the game is under Program Files: Windows lets
only administrators write there. Give your user write permission to the game's folder (its
Properties, Security tab), start Wendrix as administrator, or keep the game in a folder of
your own (for example C:\Games\GTA Vice City). The same holds for Wendrix's own folder, where
it keeps prop.dat: unpack it somewhere you can write, not under Program Files.

Licence: MIT, see LICENSE.txt. wendrix.exe contains libjpeg-turbo, the MinGW-w64 runtime and
GCC's runtime libraries; their licences are in the licenses folder.
This software is based in part on the work of the Independent JPEG Group.
TEXT
(cd "$out" && cmake -E tar cf "$name.zip" --format=zip "$name")
echo "Made $out/$name.zip"
