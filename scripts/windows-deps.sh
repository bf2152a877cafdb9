#!/usr/bin/env bash
# Prepares the Windows cross build: the MinGW-w64 compiler and nasm (install-packages.sh
# windows) and Debian's libjpeg-turbo source cross-built as a static library into the build's
# prefix. With --tests also what the Windows tests need: Wine (install-packages.sh wine),
# GoogleTest (gtest, gmock) cross-built from /usr/src/googletest into the same prefix; the
# tests make their Wine prefix themselves. Each step is skipped when its result is there, so a
# second run costs nothing. Prints how long each step took.
#
# Usage: scripts/windows-deps.sh [--tests]
# Environment: WENDRIX_WINDOWS_DEPS (default build/windows-deps), JOBS (build jobs, default 2).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
deps=${WENDRIX_WINDOWS_DEPS:-$root/build/windows-deps}
mkdir -p "$deps"
deps=$(cd "$deps" && pwd)
prefix=$deps/prefix
stamps=$deps/stamps
jobs=${JOBS:-2}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
case "${1:-}" in
  "") tests=no ;;
  --tests) tests=yes ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac
apt_dir=/etc/apt
mkdir -p "$stamps" "$deps/src" "$deps/build"

log() { echo "[windows-deps] $*"; }

# Runs one step and reports its duration, or stops the script: step NAME COMMAND...
# (Inside the step set -e does not apply, so each step checks its own commands.)
step() {
  local name=$1 start
  shift
  start=$EPOCHREALTIME
  "$@" || { log "$name failed"; exit 1; }
  log "$(awk -v n="$name" -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%-26s %6.1f s", n, b - a }')"
}

install_packages() {
  if [ "$tests" = yes ]; then
    bash "$root/scripts/install-packages.sh" --only windows wine
  else
    bash "$root/scripts/install-packages.sh" --only windows
  fi
}

# The apt source files apt itself reads (sources.list and sources.list.d/*.list, *.sources).
apt_source_files() {
  local f
  for f in "$apt_dir"/sources.list "$apt_dir"/sources.list.d/*.list "$apt_dir"/sources.list.d/*.sources; do
    [ -f "$f" ] && echo "$f"
  done
  return 0
}

# Derives deb-src entries mirroring the machine's Debian archives: the entries whose suite is
# this release (bookworm, bookworm-updates, bookworm-security, ...). Other repositories (a
# vendor's "nodistro" or "cloud-sdk-bookworm") have no source packages we want. Writes the
# deb822 ones to $1 and the one-line ones to $2.
derive_deb_src() {
  local codename f out822=$1 outlist=$2
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || { echo "no VERSION_CODENAME in /etc/os-release" >&2; return 1; }
  while read -r f; do
    case "$f" in
      *.sources)
        awk -v rel="$codename" '
          function flush(   n, i, s, suites, kept) {
            if (types ~ /(^|[ \t])deb([ \t]|$)/ && enabled !~ /^[ \t]*no/ && uris != "") {
              n = split(suites_line, s, /[ \t]+/); kept = ""
              for (i = 1; i <= n; i++)
                if (s[i] == rel || index(s[i], rel "-") == 1 || index(s[i], rel "/") == 1)
                  kept = kept (kept == "" ? "" : " ") s[i]
              if (kept != "") {
                printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n", uris, kept, comps
                if (signed != "") printf "Signed-By: %s\n", signed
                printf "\n"
              }
            }
            types = uris = suites_line = comps = signed = enabled = ""
          }
          /^[ \t]*#/ { next }
          /^[ \t]*$/ { flush(); next }
          {
            key = tolower($1); sub(/:$/, "", key)
            val = $0; sub(/^[^:]*:[ \t]*/, "", val)
            if (key == "types") types = val
            else if (key == "uris") uris = val
            else if (key == "suites") suites_line = val
            else if (key == "components") comps = val
            else if (key == "signed-by") signed = val
            else if (key == "enabled") enabled = tolower(val)
          }
          END { flush() }' "$f" >>"$out822" ;;
      *)
        # One-line form: deb [options] URI SUITE COMPONENT...
        awk -v rel="$codename" '
          /^[ \t]*deb[ \t]/ {
            line = $0; sub(/^[ \t]*deb[ \t]+/, "", line)
            opts = ""
            if (line ~ /^\[/) { opts = substr(line, 1, index(line, "]")); line = substr(line, index(line, "]") + 1) }
            n = split(line, w, /[ \t]+/); j = 0
            for (i = 1; i <= n; i++) if (w[i] != "") v[++j] = w[i]
            if (j >= 2 && (v[2] == rel || index(v[2], rel "-") == 1 || index(v[2], rel "/") == 1)) {
              printf "deb-src %s%s", (opts == "" ? "" : opts " "), v[1]
              for (i = 2; i <= j; i++) printf " %s", v[i]
              printf "\n"
            }
          }' "$f" >>"$outlist" ;;
    esac
  done < <(apt_source_files)
}

jpeg_source_dir() {
  local d
  for d in "$deps"/src/libjpeg-turbo-*/; do
    [ -f "$d/CMakeLists.txt" ] && { echo "${d%/}"; return 0; }
  done
  return 1
}

# Gets Debian's libjpeg-turbo source with an apt configuration of the build's own: deb-src
# entries derived from the machine's sources, package lists and cache under $deps/apt. Nothing
# under /etc/apt or /var/lib/apt is written, and no root is needed.
fetch_jpeg_source() {
  local apt=$deps/apt
  rm -rf "$apt"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
  derive_deb_src "$apt/sources.list.d/deb-src.sources" "$apt/sources.list" || return 1
  if [ ! -s "$apt/sources.list.d/deb-src.sources" ] && [ ! -s "$apt/sources.list" ]; then
    echo "found no Debian release archive in the apt sources to mirror as deb-src" >&2
    return 1
  fi
  local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "Debug::NoLocking=true")
  # As root apt would hand the download to its sandbox user, who cannot write to the work
  # tree, and warn; download as the caller instead.
  if [ "$(id -u)" -eq 0 ]; then options+=(-o APT::Sandbox::User=root); fi
  apt-get "${options[@]}" update -qq || return 1
  (cd "$deps/src" && apt-get "${options[@]}" source -qq libjpeg-turbo)
}

build_jpeg() {
  local src build=$deps/build/libjpeg-turbo
  src=$(jpeg_source_dir)
  cmake -S "$src" -B "$build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DWENDRIX_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON -DREQUIRE_SIMD=ON \
    -DCMAKE_ASM_NASM_COMPILER=nasm >"$build.configure.log" 2>&1 \
    || { cat "$build.configure.log" >&2; return 1; }
  # All targets, since the install rules want the command-line tools too.
  cmake --build "$build" -j "$jobs" >"$build.build.log" 2>&1 \
    || { tail -50 "$build.build.log" >&2; return 1; }
  cmake --install "$build" >"$build.install.log" 2>&1 \
    || { cat "$build.install.log" >&2; return 1; }
  basename "$src" >"$stamps/libjpeg-turbo"
}

build_gtest() {
  local build=$deps/build/googletest
  cmake -S /usr/src/googletest -B "$build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DWENDRIX_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -DBUILD_SHARED_LIBS=OFF >"$build.configure.log" 2>&1 \
    || { cat "$build.configure.log" >&2; return 1; }
  cmake --build "$build" -j "$jobs" >"$build.build.log" 2>&1 \
    || { tail -50 "$build.build.log" >&2; return 1; }
  cmake --install "$build" >"$build.install.log" 2>&1 \
    || { cat "$build.install.log" >&2; return 1; }
  dpkg-query -W -f='${Version}\n' googletest >"$stamps/googletest"
}

step "packages" install_packages

if jpeg_source_dir >/dev/null; then
  log "libjpeg-turbo source: $(jpeg_source_dir) (there)"
else
  step "deb-src + apt-get source" fetch_jpeg_source
fi

if [ -f "$stamps/libjpeg-turbo" ] && [ -f "$prefix/lib/libjpeg.a" ]; then
  log "libjpeg-turbo: $prefix/lib/libjpeg.a (there)"
else
  step "libjpeg-turbo cross-build" build_jpeg
fi

[ "$tests" = yes ] || exit 0

if [ -f "$stamps/googletest" ] && [ -f "$prefix/lib/libgtest.a" ] && [ -f "$prefix/lib/libgmock.a" ]; then
  log "googletest: $prefix/lib/libgtest.a, libgmock.a (there)"
else
  step "googletest cross-build" build_gtest
fi
