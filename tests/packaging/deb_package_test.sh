#!/usr/bin/env bash
# The Debian package as users get it: built by scripts/package.sh from an optimised
# configuration of its own, named wendrix_1.0_<arch>.deb, holding the installed tree with the
# launcher runnable and its changelog, depending on the Qt 6 and libjpeg packages its program
# links and on a font for the window, and no sanitizer library. Its program is hardened, its
# file times are clamped for a reproducible build, and lintian finds nothing to complain about
# but the Maintainer's missing e-mail address. Unpacked, its launcher starts its program.
# Usage: deb_package_test.sh REPO PACKAGE_BUILD_DIR [WM_CLOSE]
source "$(dirname "$0")/common.sh"
[ $# -eq 2 ] || [ $# -eq 3 ] || fail "usage: $0 REPO PACKAGE_BUILD_DIR [WM_CLOSE]"
repo="$1"
build="$2"
wm_close="${3:-}"

# The build folder is kept between runs, so a second run only rebuilds what changed.
if ! "$repo/scripts/package.sh" "$build" >"$tmp/package.log" 2>&1; then
  tail -n 40 "$tmp/package.log" >&2
  fail "scripts/package.sh failed (the end of its output above)"
fi
deb="$build/wendrix_1.0_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb; the folder holds: $(ls "$build"/*.deb 2>/dev/null)"

# The paths, and the modes of what must run.
dpkg-deb --contents "$deb" >"$tmp/contents" || fail "dpkg-deb cannot list $deb"
id=io.github.wendrix.Wendrix
mode_of() { awk -v path="./$1" '$6 == path { print $1 }' "$tmp/contents"; }
expect_file() {
  local mode
  mode="$(mode_of "$1")"
  [ -n "$mode" ] || fail "the package lacks /$1"
  [ "$mode" = "$2" ] || fail "/$1 has the mode $mode, not $2"
}
expect_file usr/bin/wendrix -rwxr-xr-x
expect_file usr/libexec/wendrix/wendrix -rwxr-xr-x
for language in English French German Italian Spanish; do
  expect_file "usr/share/wendrix/languages/$language.txt" -rw-r--r--
done
expect_file usr/share/applications/$id.desktop -rw-r--r--
expect_file usr/share/metainfo/$id.metainfo.xml -rw-r--r--
expect_file usr/share/man/man1/wendrix.1.gz -rw-r--r--
expect_file usr/share/doc/wendrix/copyright -rw-r--r--
expect_file usr/share/doc/wendrix/changelog.gz -rw-r--r--
for size in 16 24 32 48 64 128 256; do
  expect_file usr/share/icons/hicolor/${size}x${size}/apps/$id.png -rw-r--r--
done
expect_file usr/share/icons/hicolor/scalable/apps/$id.svg -rw-r--r--
if awk '{ print $6 }' "$tmp/contents" | grep -v -E '^\./usr/' >&2; then
  fail "the package installs the paths above outside /usr"
fi

# The control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = wendrix ] || fail "Package is \"$(field Package)\""
[ "$(field Version)" = 1.0 ] || fail "Version is \"$(field Version)\""
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is \"$(field Architecture)\""
[ "$(field Section)" = utils ] || fail "Section is \"$(field Section)\", not utils"
[ -n "$(field Maintainer)" ] || fail "the package has no Maintainer"
[ -n "$(field Description)" ] || fail "the package has no Description"

# Depends: the font alternative as given, the libraries' packages from dpkg-shlibdeps, and no
# sanitizer runtime.
field Depends | tr ',' '\n' | sed 's/^ *//; s/ *$//' >"$tmp/depends"
depends_on() { awk -v package="$1" '$1 == package { found = 1 } END { exit !found }' "$tmp/depends"; }
grep -q -x 'fonts-wine | fonts-liberation' "$tmp/depends" ||
  fail "Depends lacks \"fonts-wine | fonts-liberation\": $(field Depends)"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6 libstdc++6; do
  depends_on "$package" || fail "Depends lacks $package: $(field Depends)"
done
if grep -E '^lib(asan|ubsan|tsan|lsan)' "$tmp/depends" >&2; then
  fail "the package depends on the sanitizer runtimes above"
fi

dpkg-deb --extract "$deb" "$tmp/unpacked" || fail "dpkg-deb cannot unpack $deb"

# The changelog is Debian's, for this version. It and the man page are compressed without a
# name or time stamp in the gzip header (flags and time all zero).
gzip -dc "$tmp/unpacked/usr/share/doc/wendrix/changelog.gz" >"$tmp/changelog" ||
  fail "the changelog is not gzip-compressed"
changelog_version="$(dpkg-parsechangelog -l "$tmp/changelog" -SVersion 2>"$tmp/changelog.err")"
[ "$changelog_version" = 1.0 ] && [ ! -s "$tmp/changelog.err" ] ||
  fail "the changelog's latest version is \"$changelog_version\", not 1.0: $(cat "$tmp/changelog.err")"
for page in usr/share/doc/wendrix/changelog.gz usr/share/man/man1/wendrix.1.gz; do
  header="$(od -An -tu1 -j3 -N5 "$tmp/unpacked/$page" | tr -s ' ')"
  [ "$header" = " 0 0 0 0 0" ] || fail "/$page has a name or time stamp in its gzip header (flags and time:$header)"
done

# The program is built with the stack protector (lintian below checks RELRO, bind now and the
# fortified functions).
readelf --dyn-syms -W "$tmp/unpacked/usr/libexec/wendrix/wendrix" >"$tmp/symbols" ||
  fail "readelf cannot read the program's symbols"
grep -q ' __stack_chk_fail@' "$tmp/symbols" || fail "the program is not built with the stack protector"

# A reproducible build: no file of the package is later than SOURCE_DATE_EPOCH, which
# scripts/package.sh takes (unless given) from the last commit, or outside a git checkout
# from the changelog.
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  epoch="$SOURCE_DATE_EPOCH"
elif git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  epoch="$(git -C "$repo" log -1 --format=%ct)"
else
  epoch="$(dpkg-parsechangelog -l "$repo/packaging/changelog" -STimestamp)"
fi
latest="$(date -u -d "@$epoch" '+%F %T')"
dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time >"$tmp/times" ||
  fail "cannot list the file times of $deb"
if awk -v latest="$latest" '$4 " " $5 > latest { print; later = 1 } END { exit !later }' "$tmp/times" >&2; then
  fail "the files above are later than SOURCE_DATE_EPOCH ($latest UTC)"
fi

# lintian: no error or warning, nor any of its hardening tags (which it shows as information).
# The project has no e-mail address, so the Maintainer field and the changelog's trailer name
# none; the two tags about that are the only ones allowed.
if ! lintian --display-info --fail-on none "$deb" >"$tmp/lintian.log" 2>"$tmp/lintian.err"; then
  cat "$tmp/lintian.log" "$tmp/lintian.err" >&2
  fail "lintian could not check $deb (its output above)"
fi
no_address='^E: [^ ]+ (malformed-contact Maintainer |bogus-mail-host-in-debian-changelog )'
if grep -E '^(E|W): |^I: [^ ]+ hardening-' "$tmp/lintian.log" | grep -v -E "$no_address" >&2; then
  fail "lintian reported the errors or warnings above"
fi

# Unpacked anywhere, the package's own launcher starts the package's program: the main
# window of the example game folder comes and closing it and the credits ends it with 0.
if [ -z "$wm_close" ]; then
  echo "The package holds what it must; not started, as wm_close was not built."
  exit 0
fi
home="$tmp/home"
data="$home/.local/share/wendrix"
mkdir -p "$data" "$tmp/elsewhere" "$tmp/runtime"
chmod 700 "$tmp/runtime"
cp -r "$repo/examples/game" "$tmp/game"
printf '%s\r\nEnglish.txt\r\n' "$tmp/game" >"$data/prop.dat"
main_title="GTA VC - Wendrix v1.0"
start_x_server
(
  cd "$tmp/elsewhere" || exit 1
  timeout -k 5 90 bash "$packaging_tests/../e2e/close_windows_in_order.sh" "$wm_close" "$tmp/status" "$main_title|Wendrix" "$main_title" -- \
    env -u QT_QPA_PLATFORM -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$tmp/runtime" "$tmp/unpacked/usr/bin/wendrix"
) >"$tmp/session.log" 2>&1
if [ "$(cat "$tmp/status" 2>/dev/null)" != 0 ]; then
  cat "$tmp/session.log" >&2
  fail "the unpacked package's program did not show its windows and end with exit code 0 (output above)"
fi

echo "The package $deb holds the installed tree and its dependencies, and its program runs."
