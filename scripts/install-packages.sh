#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the screenshots need, but only those
# that are missing, so a second run costs nothing.
# Usage: install-packages.sh [--only] [bench] [fuzz] [package] [icons] [windows] [wine]
# The groups add what the benchmarks, the fuzz targets, the Debian package, the rendering of the
# icons, the Windows cross build and its tests under Wine need; with --only, just the groups are
# installed, not the Linux build's packages.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgtest-dev libjpeg-dev
  fonts-wine fonts-liberation locales
  xvfb xauth x11-utils libx11-dev imagemagick xdotool xclip
  # The packaging tests: validators for the desktop entry, the metainfo and the man page, what
  # CPack needs to build the Debian package and compute its dependencies, and lintian for the
  # package.
  desktop-file-utils appstream groff-base dpkg-dev file lintian
)
if [ "${1:-}" = --only ]; then
  packages=()
  shift
fi
for group in "$@"; do
  case "$group" in
    bench) packages+=(libbenchmark-dev) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    package) packages+=(dpkg-dev file) ;;
    icons) packages+=(librsvg2-bin) ;;
    windows) packages+=(cmake ninja-build g++-mingw-w64-x86-64-posix nasm dpkg-dev) ;;
    wine) packages+=(wine wine64 xvfb xauth xclip) ;;
    *) echo "unknown package group: $group" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

echo "Installing missing packages: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
