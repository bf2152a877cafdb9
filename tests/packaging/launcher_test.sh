#!/usr/bin/env bash
# The installed launcher starts the program in the per-user folder, with the arguments it was
# given, wherever it was started from, through links to it, and from a moved installation.
# The program is a stand-in that only notes where and how it ran.
# Usage: launcher_test.sh CMAKE BUILD_DIR
source "$(dirname "$0")/common.sh"
[ $# -eq 2 ] || fail "usage: $0 CMAKE BUILD_DIR"
install_with_stub_program "$1" "$2"

# Without XDG_DATA_HOME: ~/.local/share/wendrix, made with its parents; the arguments and the
# exit code pass through unchanged.
home="$tmp/home-default"
mkdir "$home"
run_launcher HOME="$home" "$launcher" "two words" "" '$HOME'
expect_started_in "$home/.local/share/wendrix" "two words" "" '$HOME'

# The command line's own answers run where the launcher was started, the settings folder left
# unmade: --check reads the file names it is given from there.
for option in --check --help --version; do
  home="$tmp/home-command-line$option"
  mkdir "$home"
  run_launcher HOME="$home" "$launcher" "$option" "handling.cfg"
  expect_started_in "$tmp/elsewhere" "$option" "handling.cfg"
  [ ! -e "$home/.local" ] || fail "$option made the settings folder"
done

# An absolute XDG_DATA_HOME is the base; the home folder is left alone.
home="$tmp/home-xdg"
mkdir "$home"
run_launcher HOME="$home" XDG_DATA_HOME="$tmp/xdg data" "$launcher"
expect_started_in "$tmp/xdg data/wendrix"
[ ! -e "$home/.local" ] || fail "with XDG_DATA_HOME set, the launcher made $home/.local"

# A relative XDG_DATA_HOME is no base folder: the default is used, and nothing is made in the
# folder the launcher was started from.
home="$tmp/home-relative-xdg"
mkdir "$home"
run_launcher HOME="$home" XDG_DATA_HOME="relative/data" "$launcher"
expect_started_in "$home/.local/share/wendrix"
[ ! -e "$tmp/elsewhere/relative" ] || fail "a relative XDG_DATA_HOME was taken as a folder"

# A home folder whose name has blanks and quotes.
home="$tmp/home of \"Ann\" O'Neil"
mkdir "$home"
run_launcher HOME="$home" "$launcher"
expect_started_in "$home/.local/share/wendrix"

# Started by name through PATH, where the name is a link to a relative link to the launcher.
mkdir -p "$tmp/links/deeper"
ln -s "$launcher" "$tmp/links/deeper/wendrix-real"
ln -s "deeper/wendrix-real" "$tmp/links/wendrix"
home="$tmp/home-link"
mkdir "$home"
run_launcher HOME="$home" PATH="$tmp/links:/usr/bin:/bin" wendrix --from-path
expect_started_in "$home/.local/share/wendrix" --from-path

# The installation moved as a whole to another folder still works, and still finds the
# shipped languages.
mv "$prefix" "$tmp/moved prefix"
home="$tmp/home-moved"
mkdir "$home"
run_launcher HOME="$home" "$tmp/moved prefix/bin/wendrix"
expect_started_in "$home/.local/share/wendrix"
same_file "$tmp/moved prefix/share/wendrix/languages/English.txt" "$home/.local/share/wendrix/languages/English.txt" \
  "the moved installation's English language file was not put in place"

echo "The launcher started the program in the per-user folder in every case."
