# shellcheck shell=bash
# Wine environment for the Windows programs of the build; source it (bash). Uses a Wine prefix
# of the project's own inside the build tree, never the caller's ~/.wine. scripts/wine-run.sh
# runs one program with it; the functions:
#   wendrix_wine_init      create and prepare the prefix, once
#   wendrix_wine_session   make sure a wineserver and its desktop are up for $DISPLAY; call
#                          before each program (wine-run.sh does)
#   wendrix_wine_stop      end the session: the wineserver and every program in the prefix
#
# Settings (environment): WENDRIX_WINEPREFIX (default build/windows-deps/wineprefix, or
# $WENDRIX_WINDOWS_DEPS/wineprefix); WENDRIX_WINE_PERSIST, seconds the wineserver stays up
# after the last program (default 120).

_wendrix_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${WENDRIX_WINEPREFIX:-${WENDRIX_WINDOWS_DEPS:-$_wendrix_root/build/windows-deps}/wineprefix}
export WINEARCH=win64
# Quiet, no prompts to download Mono or Gecko, and no menu entries or file associations
# written into the caller's home.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
WENDRIX_WINE_PERSIST=${WENDRIX_WINE_PERSIST:-120}

# The display the running wineserver took its screen from.
_wendrix_display_file=$WINEPREFIX.display
# Held on descriptor 9 while the prefix or the session is set up. Nothing started under it may
# keep that descriptor (9>&-), or the lock would last as long as the wineserver.
_wendrix_lock_file=$WINEPREFIX.lock

# True when FILE (a Wine .reg file) has the line VALUE under the key KEY (as written there).
_wendrix_reg_has() {
  # Through the environment: awk -v would take the backslashes as escapes.
  [ -f "$1" ] && WENDRIX_REG_KEY="[$2]" WENDRIX_REG_VALUE="$3" awk '
    /^\[/ { in_key = (index($0, ENVIRON["WENDRIX_REG_KEY"]) == 1) }
    in_key && $0 == ENVIRON["WENDRIX_REG_VALUE"] { found = 1 }
    END { exit !found }' "$1"
}

# True when the prefix is ready. Reads the registry files rather than a stamp, so a server
# stopped before it saved the registry is noticed.
wendrix_wine_ready() {
  _wendrix_reg_has "$WINEPREFIX/system.reg" \
      'Software\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug' '"Debugger"=""' &&
    _wendrix_reg_has "$WINEPREFIX/user.reg" 'Software\\Wine\\X11 Driver' '"Managed"="N"'
}

_wendrix_wine_quietly() {
  wine "$@" </dev/null >/dev/null 2>&1 9>&-
}

# Creates the prefix (wineboot -i; no display needed) and sets it up for tests:
# - the AeDebug debugger emptied, so a program that crashes ends at once with its exception
#   code: with Wine's own setting (winedbg) a crash under a display waits for someone to close
#   Wine's crash window, and with Auto off it exits 0;
# - windows not managed by a window manager: Xvfb has none, and Wine would wait 2 s for one
#   each time it hides or destroys a top-level window.
wendrix_wine_init() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  wendrix_wine_ready && return 0
  (
    flock 9
    wendrix_wine_ready && exit 0
    _wendrix_wine_quietly wineboot -i || { echo "wineboot -i failed in $WINEPREFIX" >&2; exit 1; }
    for key in 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
               'HKLM\Software\Wow6432Node\Microsoft\Windows NT\CurrentVersion\AeDebug'; do
      _wendrix_wine_quietly reg add "$key" /v Debugger /t REG_SZ /d '' /f &&
        _wendrix_wine_quietly reg add "$key" /v Auto /t REG_SZ /d 1 /f ||
        { echo "could not set $key" >&2; exit 1; }
    done
    _wendrix_wine_quietly reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f ||
      { echo "could not set the X11 driver's Managed" >&2; exit 1; }
    # Let the server write the registry to disk and end.
    wineserver -w 9>&-
    wendrix_wine_ready || { echo "the settings did not reach the registry in $WINEPREFIX" >&2; exit 1; }
  ) 9>"$_wendrix_lock_file"
}

# Prints the command line's first word of every process that runs in this prefix with a
# Windows path for a name (Wine's programs), one a line.
_wendrix_prefix_processes() {
  local dir arg0
  for dir in /proc/[0-9]*; do
    arg0=''
    # The error output first: a process may end between the listing and the read.
    read -r -d '' arg0 2>/dev/null <"$dir/cmdline"
    case "$arg0" in [A-Za-z]:\\*) ;; *) continue ;; esac
    grep -qzxF "WINEPREFIX=$WINEPREFIX" "$dir/environ" 2>/dev/null && echo "${arg0,,}"
  done
  return 0
}

# True when a program other than the session's own services runs in the prefix.
_wendrix_programs_running() {
  _wendrix_prefix_processes | grep -qvxE 'c:\\windows\\system32\\(services|winedevice|plugplay|svchost|rpcss|explorer)\.exe'
}

_wendrix_desktop_running() {
  _wendrix_prefix_processes | grep -qxF 'c:\windows\system32\explorer.exe'
}

# Gets the session ready for a program on $DISPLAY.
#
# Wine takes the screen's size and monitors from the display its server first ran a program
# on, so a server of another display is ended first (unless programs still run in it).
#
# The wineserver and the processes that start with it (services, explorer.exe, the desktop)
# must not inherit the caller's output: CTest waits for a test's output to close, which would
# then be when they end. So when this call starts the server, or finds the desktop closed (Wine
# closes it a second after its last program), a first program runs with its output discarded,
# and the session's processes start from it.
wendrix_wine_session() {
  wendrix_wine_init || return 1
  [ -n "${DISPLAY:-}" ] || { echo "wine-run: no DISPLAY" >&2; return 1; }
  (
    flock 9
    # 0: started here; non-zero: one runs already.
    if wineserver -p"$WENDRIX_WINE_PERSIST" </dev/null >/dev/null 2>&1 9>&-; then
      echo "$DISPLAY" >"$_wendrix_display_file"
    elif [ "$(cat "$_wendrix_display_file" 2>/dev/null)" != "$DISPLAY" ]; then
      if _wendrix_programs_running; then
        echo "wine-run: programs run in $WINEPREFIX on another display; its screen is taken" >&2
      else
        wineserver -k 9>&- 2>/dev/null
        wineserver -w 9>&- 2>/dev/null
        wineserver -p"$WENDRIX_WINE_PERSIST" </dev/null >/dev/null 2>&1 9>&-
        echo "$DISPLAY" >"$_wendrix_display_file"
      fi
    fi
    _wendrix_desktop_running || _wendrix_wine_quietly rundll32.exe user32.dll,GetDesktopWindow
    exit 0
  ) 9>"$_wendrix_lock_file"
}

wendrix_wine_stop() {
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  rm -f "$_wendrix_display_file"
  return 0
}
