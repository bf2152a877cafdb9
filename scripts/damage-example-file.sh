#!/usr/bin/env bash
# Damages a work folder's example handling file as files passed from hand to hand get damaged:
# the second car's line cut short after its seventh value, a word in the third car's mass, a
# blank line after the cars, and no ";the end" line; the editor then lists these problems.
# Usage: damage-example-file.sh WORK-FOLDER   (made by prepare-work-folder.sh)
set -euo pipefail
handling="$1/game/data/handling.cfg"
awk 'BEGIN { ORS = "\r\n" } { sub(/\r$/, "") }
     $0 == ";the end" { next }
     /^;/ && cars && !blank { blank = 1; print "" }
     $1 == "HAULER" { $0 = $1 " " $2 " " $3 " " $4 " " $5 " " $6 " " $7 " " $8 }
     $1 == "CABBIE" { $2 = "heavy" }
     !/^;/ { cars = 1 }
     { print }' "$handling" >"$handling.damaged"
mv "$handling.damaged" "$handling"
