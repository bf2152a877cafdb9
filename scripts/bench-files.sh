# shellcheck shell=bash
# The files the start-up benchmarks run on, sourced by bench-linux.sh, bench-windows.sh and
# profile-start.sh, so that every figure is of the same two files.

# A working folder as the program expects it: the languages, a game folder and the settings
# file naming it and English.txt, so that no run chooses a language or writes prop.dat. With
# "windows", prop.dat names the game folder as the Windows program under Wine sees it (Z:).
# Usage: make_work_folder FOLDER HANDLING-FILE [windows]
make_work_folder() {
  local bench_repo game
  bench_repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  mkdir -p "$1/game/data"
  cp -r "$bench_repo/languages" "$1/languages"
  cp "$2" "$1/game/data/handling.cfg"
  game="$1/game"
  [ "${3:-}" = windows ] && game="Z:$(printf '%s' "$game" | tr '/' '\\')"
  printf '%s\r\nEnglish.txt\r\n' "$game" >"$1/prop.dat"
}

# 100,000 records shaped as a real file is: 97,000 standard lines of 33 tokens in the first
# section, which the program lists at start, then 1,000 boat, 1,000 bike and 1,000 flying lines,
# each section after a comment line (14 MB).
generate_large_file() {
  awk 'BEGIN {
    standard = "2 4.3 1.3 0 0 -0.15 75 0.85 0.80 0.50 5 190 30 R P 9 0.50 0 35 1.20 0.12 0.25 0.70 22000 0.28 -0.14 0.50 0.30 2000 1 1"
    kind["%"] = "0.70 0.60 0.30 4.0 0.30 -0.40 8 0.95 0.96 0.98 0.90 0.92 0.95 3.5"
    kind["!"] = "0.15 0.10 0.20 0.08 35 30 0.91 0.80 0.60 0.1 30 -40 -0.008 0.6 0.4"
    kind["$"] = "0.55 1.8 -0.0020 0.050 0.15 0.015 2.50 0.0060 3.00 0.60 0.20 0.998 0.90 0.92 0.95 0.0 300.0 0.0"
    printf "; generated handling file for timing the start-up\r\n; 33 tokens a standard line\r\n"
    for (r = 0; r < 97000; ++r) {
      line = sprintf("VEHICLE%06d %d.0 %s", r, 1000 + r % 9000, standard)
      # Every fifth line separated by tabs, as hand-edited files often are.
      if (r % 5 == 0) gsub(/ /, "\t", line)
      printf "%s\r\n", line
    }
    split("% ! $", markers, " ")
    for (m = 1; m <= 3; ++m) {
      printf "; the %s lines\r\n", markers[m]
      for (r = 0; r < 1000; ++r) printf "%s VEHICLE%06d %s\r\n", markers[m], r, kind[markers[m]]
    }
    printf ";the end\r\n"
  }' >"$1"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
