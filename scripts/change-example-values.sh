#!/usr/bin/env bash
# Keeps a work folder's example handling file as its backup, then changes a few values of it: the
# first car's mass, top speed, drive and one flag, the third car's traction loss and the first
# boat's propeller height, which the editor then marks as differing from the backup.
# Usage: change-example-values.sh WORK-FOLDER   (made by prepare-work-folder.sh)
set -euo pipefail
handling="$1/game/data/handling.cfg"
cp "$handling" "$handling.bak"
awk 'BEGIN { ORS = "\r\n" } { sub(/\r$/, "") }
     $1 == "ROADSTER" { $2 = "1350.0"; $14 = "205.0"; $16 = "4"; $31 = "2001" }
     $1 == "CABBIE" { $11 = "0.95" }
     $1 == "%" && !boat { boat = 1; $4 = "0.9" }
     { print }' "$handling.bak" >"$handling"
