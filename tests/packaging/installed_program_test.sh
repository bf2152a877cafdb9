#!/usr/bin/env bash
# The installed program through its launcher on an X server of its own, started from an
# unrelated folder with a fresh home folder: the first start asks for gta-vc.exe, and
# cancelling ends it with exit code 0; with a prop.dat that names a game folder, the main
# window comes, and closing it and then the credits window ends it with exit code 0.
# Usage: installed_program_test.sh CMAKE BUILD_DIR WM_CLOSE REPO
source "$(dirname "$0")/common.sh"
[ $# -eq 4 ] || fail "usage: $0 CMAKE BUILD_DIR WM_CLOSE REPO"
wm_close="$3"
repo="$4"
prefix="$tmp/prefix"
install_into "$1" "$2" "$prefix"
home="$tmp/home"
mkdir "$home" "$tmp/elsewhere" "$tmp/runtime"
chmod 700 "$tmp/runtime"
data="$home/.local/share/wendrix"
main_title="GTA VC - Wendrix v1.0"
start_x_server

# run_in_x WINDOW...: starts the launcher and closes the windows in order (see
# tests/e2e/close_windows_in_order.sh); the program's exit code lands in $tmp/status. The desktop
# names no language (C.UTF-8), so the first start speaks English.
run_in_x() {
  rm -f "$tmp/status"
  (
    cd "$tmp/elsewhere" || exit 1
    timeout -k 5 90 bash "$packaging_tests/../e2e/close_windows_in_order.sh" "$wm_close" "$tmp/status" "$@" -- \
      env -u QT_QPA_PLATFORM -u XDG_DATA_HOME -u LC_MESSAGES -u LANG LC_ALL=C.UTF-8 HOME="$home" \
      XDG_RUNTIME_DIR="$tmp/runtime" "$prefix/bin/wendrix"
  ) >"$tmp/session.log" 2>&1
  local session_status=$?
  if [ ! -s "$tmp/status" ]; then
    cat "$tmp/session.log" >&2
    fail "the run ended with status $session_status before the program had ended by itself (output above)"
  fi
  local exit_code
  exit_code="$(cat "$tmp/status")"
  if [ "$exit_code" != 0 ]; then
    cat "$tmp/session.log" >&2
    fail "the program ended with exit code $exit_code, not 0 (output above)"
  fi
}

# First start: the welcome box, then the open-file dialog; closing the dialog cancels it.
run_in_x "Welcome: please choose gta-vc.exe" "Open"
for language in English.txt French.txt German.txt Italian.txt Spanish.txt; do
  same_file "$prefix/share/wendrix/languages/$language" "$data/languages/$language" \
    "the per-user languages folder does not hold the shipped $language"
done
[ ! -e "$data/prop.dat" ] || fail "the cancelled first setup left a prop.dat"

# A game folder named in prop.dat: the main window, then the credits window.
cp -r "$repo/examples/game" "$tmp/game"
printf '%s\r\n' "$tmp/game" >"$data/prop.dat"
run_in_x "$main_title|Wendrix" "$main_title"
cmp -s "$repo/examples/game/data/handling.cfg" "$tmp/game/data/handling.cfg" ||
  fail "the handling file changed although nothing was edited"

echo "The installed program asked for gta-vc.exe at the first start and opened the game folder at the next, each time ending with exit code 0."
