#!/usr/bin/env bash
# The program's --check from a shell, with no display: a problem a line on standard output and
# nothing else there, the exit codes for a clean, a damaged and a missing file, and --version.
# Usage: check_command_line.sh PROGRAM [RUNNER...]   (the Windows program runs as RUNNER PROGRAM,
# its output through a pipe)
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
program=$1
shift
runner=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/examples/game/data/handling.cfg" "$work/clean.cfg"
printf '; cars\r\nCARA abc\r\n\r\n' >"$work/damaged.cfg"
cd "$work" || exit 1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

failed=0
expect() {  # WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    printf 'FAILED: %s\n--- expected ---\n%s\n--- got ---\n%s\n' "$1" "$2" "$3"
    failed=1
  fi
}
run() { "${runner[@]}" "$program" "$@" 2>"$work/stderr" | cat; }

out=$(run --check clean.cfg; exit "${PIPESTATUS[0]}"); code=$?
expect "a clean file: nothing printed, exit 0" "0:" "$code:$out"

out=$(run --check clean.cfg damaged.cfg; exit "${PIPESTATUS[0]}"); code=$?
expect "a damaged file: its problems, exit 1" "1:damaged.cfg:2: CARA: 31 of its 32 values are missing.
damaged.cfg:2: CARA: Mass is \"abc\", which is no number.
damaged.cfg:3: An empty line before \";the end\" can break the game's reading.
damaged.cfg: There is no \";the end\" line, where the game stops reading." "$code:$(tr -d '\r' <<<"$out")"

out=$(run --check missing.cfg; exit "${PIPESTATUS[0]}"); code=$?
expect "a missing file: nothing on standard output, exit 2" "2:" "$code:$out"
grep -q "missing.cfg" "$work/stderr" || { echo "FAILED: the missing file is not named on standard error"; failed=1; }

out=$(run --version; exit "${PIPESTATUS[0]}"); code=$?
expect "--version" "0:wendrix 1.0" "$code:$(tr -d '\r' <<<"$out")"
exit "$failed"
