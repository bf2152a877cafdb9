#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's prefix and passes its exit code through;
# a crash gives the low byte of its exception code (0xC0000005 gives 5), never 0. CMake's
# cross-compiling emulator (cmake/mingw-w64-x86_64.cmake), so CTest runs .exe tests through
# it. The wineserver stays up between programs (wineserver -p) to spare each start the
# server's start-up; with DISPLAY unset, programs share a private Xvfb that ends with it.
#
# Usage: wine-run.sh PROGRAM.exe [ARGS...]
#        wine-run.sh --init     only create and prepare the prefix
#        wine-run.sh --stop     end the session: the wineserver, any program still running in
#                               the prefix, and the private Xvfb
# Settings: see wine-env.sh.
set -uo pipefail
# shellcheck source=scripts/wine-env.sh
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

case "${1:-}" in
  "") echo "usage: $0 PROGRAM.exe [ARGS...] | --init | --stop" >&2; exit 2 ;;
  --init) wendrix_wine_init; exit ;;
  --stop) wendrix_wine_stop; exit ;;
esac

# 125: the wrapper failed, not the program (as git bisect run and xargs read it).
wendrix_wine_session || exit 125
wine "$@"
exit $?
