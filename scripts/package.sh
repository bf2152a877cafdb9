#!/usr/bin/env bash
# Builds the Debian package from an optimised build without the tests: installs what is
# missing, builds in build/package (or BUILD_DIR) and leaves wendrix_1.0_<arch>.deb there.
# Usage: scripts/package.sh [BUILD_DIR]
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$repo/build/package}")"

"$repo/scripts/install-packages.sh" package
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWENDRIX_TESTS=OFF
cmake --build "$build" --parallel 2
# A package left from an earlier run must not pass for this one.
rm -f "$build"/wendrix_*.deb
(cd "$build" && cpack -G DEB)
