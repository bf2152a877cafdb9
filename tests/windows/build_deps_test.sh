#!/usr/bin/env bash
# What the release build of the Windows program (scripts/build-windows.sh, through
# scripts/windows-deps.sh without --tests) does to the machine: it asks apt for the cross
# compiler and its tools only, not Wine or GoogleTest, and gets libjpeg-turbo's source through
# an apt configuration under its own folder, writing nothing under /etc/apt. apt, dpkg-query and
# sudo are stand-ins that log their calls; the cross-build of the library is marked done.
# Usage: build_deps_test.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$tmp/bin" "$tmp/deps/stamps" "$tmp/deps/prefix/lib"
log="$tmp/calls"
# Nothing is installed; apt logs each call, and its "source" leaves a source tree.
cat >"$tmp/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
exit 1
STUB
cat >"$tmp/bin/apt-get" <<STUB
#!/usr/bin/env bash
echo "apt-get \$*" >>"$log"
case " \$* " in
  *" source "*) mkdir -p libjpeg-turbo-9.9 && touch libjpeg-turbo-9.9/CMakeLists.txt ;;
esac
STUB
cat >"$tmp/bin/sudo" <<'STUB'
#!/usr/bin/env bash
exec "$@"
STUB
chmod +x "$tmp/bin"/*
echo libjpeg-turbo-9.9 >"$tmp/deps/stamps/libjpeg-turbo"
touch "$tmp/deps/prefix/lib/libjpeg.a"

apt_state() { find /etc/apt -type f -exec md5sum {} + 2>/dev/null | sort; }
apt_state >"$tmp/apt.before"
PATH="$tmp/bin:$PATH" WENDRIX_WINDOWS_DEPS="$tmp/deps" "$root/scripts/windows-deps.sh" >"$tmp/out" 2>&1 ||
  { cat "$tmp/out" >&2; fail "windows-deps.sh failed (its output above)"; }
apt_state | diff "$tmp/apt.before" - >&2 || fail "files under /etc/apt changed (above)"

installed=$(sed -n 's/^apt-get .*install .*--no-install-recommends //p' "$log")
[ -n "$installed" ] || fail "no packages were asked for: $(cat "$log")"
for package in $installed; do
  case "$package" in
    cmake | ninja-build | g++-mingw-w64-x86-64-posix | nasm | dpkg-dev) ;;
    *) fail "the release build installs $package (all: $installed)" ;;
  esac
done

own_sources="-o Dir::Etc::SourceList=$tmp/deps/apt/"
for call in update source; do
  grep -E "^apt-get .* $call( |$)" "$log" | grep -qF -- "$own_sources" ||
    fail "apt-get $call did not use the build's own source list: $(cat "$log")"
done
[ -d "$tmp/deps/src/libjpeg-turbo-9.9" ] || fail "the source was not fetched into the build's folder"
echo "The Windows release build asks only for its compiler's packages and leaves /etc/apt alone."
