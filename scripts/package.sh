#!/usr/bin/env bash
# Builds the Debian package from an optimised build without the tests: installs what is
# missing, builds in build/package (or BUILD_DIR) and leaves wendrix_1.0_<arch>.deb there.
# Usage: scripts/package.sh [BUILD_DIR]
#
# The program is compiled and linked with the distribution's hardening flags (dpkg-buildflags
# with all hardening features: stack protector, fortified functions, full RELRO, bind now).
# The package is reproducible: CPack gives every file in it the time SOURCE_DATE_EPOCH, which
# is the time of the last commit in a git checkout (or as given), and otherwise the date of the
# package's changelog, so the same source gives the same package bytes.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$repo/build/package}")"

"$repo/scripts/install-packages.sh" package

source_date_epoch() {
  if git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$repo" log -1 --format=%ct
  else
    dpkg-parsechangelog -l "$repo/packaging/changelog" -STimestamp
  fi
}
SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(source_date_epoch)}"
export SOURCE_DATE_EPOCH

# Read in the repository, so that the flags' -ffile-prefix-map takes the repository's path out
# of the program; the build folder's path goes too (the last map that fits wins), so the
# program's build id is the same in any build folder. CMake reads no CPPFLAGS: they go with
# the compiler flags.
build_flag() {
  (cd "$repo" && DEB_BUILD_MAINT_OPTIONS="${DEB_BUILD_MAINT_OPTIONS:-hardening=+all}" dpkg-buildflags --get "$1")
}
cxx_flags="$(build_flag CPPFLAGS) $(build_flag CXXFLAGS) -ffile-prefix-map=$build=."
linker_flags="$(build_flag LDFLAGS)"

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWENDRIX_TESTS=OFF \
  "-DCMAKE_CXX_FLAGS=$cxx_flags" "-DCMAKE_EXE_LINKER_FLAGS=$linker_flags"
cmake --build "$build" --parallel 2
# A package left from an earlier run must not pass for this one.
rm -f "$build"/wendrix_*.deb
(cd "$build" && cpack -G DEB)
