# Sourced by the packaging tests: a temporary folder that goes at exit, failing with a reason,
# installing the build under test into a prefix, running the launcher with an environment of
# the test's own, and an X server of the test's own.
set -uo pipefail

tmp="$(mktemp -d)"
x_server=
cleanup() {
  if [ -n "$x_server" ]; then
    kill "$x_server" 2>/dev/null
    wait "$x_server" 2>/dev/null
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
# Readable for everybody, so a case may run the installed launcher as an unprivileged user.
chmod 755 "$tmp"
packaging_tests="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# install_into CMAKE BUILD_DIR PREFIX: `cmake --install` of the build into PREFIX.
install_into() {
  if ! "$1" --install "$2" --prefix "$3" >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log" >&2
    fail "cmake --install $2 --prefix $3 failed"
  fi
}

# stub_program PREFIX: replaces the installed program by a stand-in that writes the folder it
# was started in, then its arguments one a line, to $tmp/started, and ends with exit code 7;
# so a case sees where and how the launcher started it, and that its exit code comes through.
stub_program() {
  cat >"$1/libexec/wendrix/wendrix" <<STUB
#!/bin/sh
{ pwd -P; [ \$# -eq 0 ] || printf '%s\n' "\$@"; } >'$tmp/started'
exit 7
STUB
  chmod 755 "$1/libexec/wendrix/wendrix"
}

# install_with_stub_program CMAKE BUILD_DIR: installs into $tmp/prefix with the stand-in for
# the program (see stub_program), and sets prefix and launcher.
install_with_stub_program() {
  prefix="$tmp/prefix"
  install_into "$1" "$2" "$prefix"
  stub_program "$prefix"
  launcher="$prefix/bin/wendrix"
}

# run_launcher [VAR=VALUE...] COMMAND [ARGS...]: runs COMMAND from an unrelated folder with
# nothing of the test's environment but a plain PATH and the given variables. Its output and
# error output land in $tmp/out and $tmp/err, its exit code in $status.
run_launcher() {
  mkdir -p "$tmp/elsewhere"
  rm -f "$tmp/started"
  (cd "$tmp/elsewhere" && env -i PATH=/usr/local/bin:/usr/bin:/bin "$@") >"$tmp/out" 2>"$tmp/err"
  status=$?
}

# expect_started_in FOLDER [ARGS...]: the stand-in program ran in FOLDER with exactly ARGS,
# and the launcher ended with the stand-in's exit code.
expect_started_in() {
  local folder="$1"
  shift
  [ -f "$tmp/started" ] || fail "the program was not started (exit code $status, error output: $(cat "$tmp/err"))"
  local expected
  expected="$(realpath "$folder" 2>/dev/null)" || fail "the folder $folder was not made"
  { printf '%s\n' "$expected"; [ $# -eq 0 ] || printf '%s\n' "$@"; } >"$tmp/expected-start"
  if ! diff -u "$tmp/expected-start" "$tmp/started" >&2; then
    fail "the program was not started in $expected with the arguments given (above: - expected, + seen)"
  fi
  [ "$status" -eq 7 ] || fail "the launcher ended with $status, not with the program's exit code 7"
  [ ! -s "$tmp/err" ] || fail "the launcher wrote to standard error: $(cat "$tmp/err")"
}

# expect_failure WORDS: the launcher failed by itself, with a non-zero exit code and one line
# on standard error that starts with "wendrix: " and contains WORDS, and started no program.
expect_failure() {
  [ ! -f "$tmp/started" ] || fail "the program was started although the launcher should have failed"
  [ "$status" -ne 0 ] || fail "the launcher ended with exit code 0"
  [ "$status" -ne 7 ] || fail "the launcher ended with the program's exit code"
  local lines
  lines="$(wc -l <"$tmp/err")"
  [ "$lines" -eq 1 ] || fail "expected one line on standard error, got $lines: $(cat "$tmp/err")"
  local line
  line="$(cat "$tmp/err")"
  case "$line" in
    "wendrix: "*"$1"*) ;;
    *) fail "the error line \"$line\" does not start with \"wendrix: \" and name \"$1\"" ;;
  esac
}

# start_x_server: starts Xvfb and points DISPLAY at it until the test ends. The server picks a
# free display number itself (-displayfd), so servers started at the same moment, by other
# tests too, never claim the same one; it counts up from 0, where xvfb-run -a starts at 99.
start_x_server() {
  Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp 9>"$tmp/x-display" >"$tmp/x-server.log" 2>&1 &
  x_server=$!
  local polls=0
  until grep -q -x '[0-9][0-9]*' "$tmp/x-display" 2>/dev/null; do
    if ! kill -0 "$x_server" 2>/dev/null || [ "$polls" -ge 200 ]; then
      cat "$tmp/x-server.log" >&2
      fail "Xvfb did not start (its output above)"
    fi
    sleep 0.05
    polls=$((polls + 1))
  done
  export DISPLAY=":$(cat "$tmp/x-display")"
}

# same_file A B WHAT: A and B hold the same bytes.
same_file() {
  cmp -s "$1" "$2" || fail "$3: $1 differs from $2"
}
