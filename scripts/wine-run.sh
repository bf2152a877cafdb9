#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's prefix and passes its exit code through;
# a crash gives the low byte of its exception code (0xC0000005 gives 5), never 0. CMake's
# cross-compiling emulator (cmake/mingw-w64-x86_64.cmake), so CTest runs .exe tests through
# it. The wineserver stays up between programs to spare each start the server's start-up.
# Without a DISPLAY the program gets an Xvfb of its own (xvfb-run).
#
# Usage: wine-run.sh PROGRAM.exe [ARGS...]
#        wine-run.sh --init     only create and prepare the prefix
#        wine-run.sh --stop     end the session: the wineserver and any program still running
#                               in the prefix
# Settings: see wine-env.sh.
set -uo pipefail
# shellcheck source=scripts/wine-env.sh
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

case "${1:-}" in
  "") echo "usage: $0 PROGRAM.exe [ARGS...] | --init | --stop" >&2; exit 2 ;;
  --init) wendrix_wine_init; exit ;;
  --stop) wendrix_wine_stop; exit ;;
esac

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
# 125: the wrapper failed, not the program (as git bisect run and xargs read it).
wendrix_wine_session || exit 125
wine "$@"
exit $?
