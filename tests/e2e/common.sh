# What the end-to-end scripts share, sourced by them. They set tmp (a temporary folder, where
# the program's output goes to wendrix.log) and start (the start folder) before using these.

e2e_tests="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

fail() {
  echo "FAILED: $*" >&2
  if [ -s "$tmp/wendrix.log" ]; then
    echo "--- output of wendrix ---" >&2
    cat "$tmp/wendrix.log" >&2
  fi
  exit 1
}

# Every file and folder below the start folder (the game folder is inside it), with the
# checksum of each file, so a changed, new or removed entry shows.
snapshot() {
  (
    cd "$start" || exit 1
    find . -mindepth 1 -type d | LC_ALL=C sort
    find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum
  )
}

# Fails unless the start folder is as the snapshot in $tmp/before shows it.
expect_no_file_changed() {
  snapshot >"$tmp/after" || fail "could not read the start folder after the run"
  if ! diff -u "$tmp/before" "$tmp/after" >"$tmp/changes"; then
    cat "$tmp/changes" >&2
    fail "files in the start or game folder changed (above: - before, + after)"
  fi
}

# Runs COMMAND in the start folder on a private X server (never the offscreen platform the
# other tests use), closes the WINDOWs in order as a window manager does (see
# close_windows_in_order.sh), and fails unless the program then ended by itself with exit code
# 0, all within LIMIT seconds. The program's output goes to $tmp/wendrix.log.
# Usage: expect_closed_in_order LIMIT WM_CLOSE WINDOW... -- COMMAND [ARGS...]
expect_closed_in_order() {
  local limit=$1 wm_close=$2 session_status exit_code
  shift 2
  rm -f "$tmp/status"
  (cd "$start" && timeout -k 5 "$limit" xvfb-run -a -s "-screen 0 1024x768x24" \
    bash "$e2e_tests/close_windows_in_order.sh" "$wm_close" "$tmp/status" "$@") >"$tmp/wendrix.log" 2>&1
  session_status=$?
  if [ "$session_status" -eq 124 ] || [ "$session_status" -eq 137 ]; then
    fail "the X session did not end within $limit s"
  fi
  [ -s "$tmp/status" ] || fail "the X session ended with status $session_status before the program had ended"
  exit_code="$(cat "$tmp/status")"
  [ "$exit_code" = "0" ] || fail "the program ended with exit code $exit_code, not 0"
}

# Polls COMMAND every tenth of a second until it succeeds; fails after SECONDS, or as soon as the
# process $watched (the X server, then the program; none when empty) has ended.
watched=""
wait_for() {
  local seconds=$1 what=$2
  shift 2
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    [ -z "$watched" ] || kill -0 "$watched" 2>/dev/null || fail "the X server or the program ended before $what"
    sleep 0.1
  done
  fail "$what did not happen within $seconds s"
}

# A visible window of this title is on the screen, or none is.
shown() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }
gone() { ! shown "$1"; }

# Ends the X server of start_own_x_server and waits for its end: a server still ending unlinks
# its socket, which may by then be the socket of a new server on the same display number.
stop_own_x_server() {
  [ -n "${xserver:-}" ] || return 0
  kill "$xserver" 2>/dev/null
  wait "$xserver" 2>/dev/null
  return 0
}

# An X server of its own ($xserver, watched), on a display number it chose itself and tells once
# it is ready, so that tests run side by side never share one; DISPLAY names it.
start_own_x_server() {
  Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$tmp/display" 2>"$tmp/xvfb.log" &
  xserver=$!
  watched=$xserver
  wait_for 20 "the X server's start" test -s "$tmp/display"
  export DISPLAY=":$(cat "$tmp/display")"
  # A client connects before the program does: the server takes connections, not only a number.
  wait_for 20 "the X server's first connection" xdpyinfo >/dev/null 2>&1
}
