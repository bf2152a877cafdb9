#!/usr/bin/env bash
# What keeps the launcher itself from starting the program is said in one line on standard
# error, with a non-zero exit code, and the program is not started: no folder for the data,
# a data folder that cannot be made or written, an incomplete installation.
# Usage: launcher_failures_test.sh CMAKE BUILD_DIR
source "$(dirname "$0")/common.sh"
[ $# -eq 2 ] || fail "usage: $0 CMAKE BUILD_DIR"
install_with_stub_program "$1" "$2"

# Neither HOME nor XDG_DATA_HOME, or only a relative XDG_DATA_HOME: no base folder.
run_launcher "$launcher"
expect_failure "HOME"
run_launcher XDG_DATA_HOME=relative "$launcher"
expect_failure "HOME"
run_launcher HOME= "$launcher"
expect_failure "HOME"

# A file stands where the data folder, or its languages folder, should be.
home="$tmp/home-file-as-data"
mkdir -p "$home/.local/share"
: >"$home/.local/share/wendrix"
run_launcher HOME="$home" "$launcher"
expect_failure "$home/.local/share/wendrix"

home="$tmp/home-file-as-languages"
mkdir -p "$home/.local/share/wendrix"
: >"$home/.local/share/wendrix/languages"
run_launcher HOME="$home" "$launcher"
expect_failure "$home/.local/share/wendrix/languages"

# A data folder the user may not write to. Root writes anywhere, so as root the launcher runs
# as an unprivileged user in front of a folder that belongs to root.
home="$tmp/home-read-only"
mkdir -p "$home/.local/share/wendrix/languages"
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || fail "setpriv (util-linux) is needed to run a case without root's privileges"
  run_launcher HOME="$home" setpriv --reuid=65534 --regid=65534 --clear-groups "$launcher"
else
  chmod 555 "$home/.local/share/wendrix/languages" "$home/.local/share/wendrix"
  run_launcher HOME="$home" "$launcher"
  chmod 755 "$home/.local/share/wendrix/languages" "$home/.local/share/wendrix"
fi
expect_failure "$home/.local/share/wendrix"

# An incomplete installation is named as such, before any folder is made for the user.
home="$tmp/home-incomplete"
mkdir "$home"
mv "$prefix/share/wendrix/languages" "$tmp/languages-away"
run_launcher HOME="$home" "$launcher"
expect_failure "not installed completely"
mv "$tmp/languages-away" "$prefix/share/wendrix/languages"

rm "$prefix/libexec/wendrix/wendrix"
run_launcher HOME="$home" "$launcher"
expect_failure "not installed completely"
[ ! -e "$home/.local" ] || fail "the launcher of an incomplete installation made $home/.local"

echo "Every failure of the launcher was one line on standard error with a non-zero exit code."
