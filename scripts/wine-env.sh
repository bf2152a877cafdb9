# shellcheck shell=bash
# Wine environment for the Windows test programs; source it (bash). Uses a Wine prefix of the
# project's own inside the build tree, never the caller's ~/.wine. scripts/wine-run.sh runs one
# program with it; the functions:
#   wendrix_wine_init      create and prepare the prefix, once
#   wendrix_wine_session   make sure a wineserver, its services and a display are up, and set
#                          DISPLAY; call before each program (wine-run.sh does)
#   wendrix_wine_stop      end the session: the wineserver and the private Xvfb
#
# Settings (environment): WENDRIX_WINEPREFIX (default build/windows-deps/wineprefix, or
# $WENDRIX_WINDOWS_DEPS/wineprefix); WENDRIX_WINE_PERSIST, seconds the wineserver stays up
# after the last program (default 120); DISPLAY, or unset for a private Xvfb.

_wendrix_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${WENDRIX_WINEPREFIX:-${WENDRIX_WINDOWS_DEPS:-$_wendrix_root/build/windows-deps}/wineprefix}
export WINEARCH=win64
# Quiet, no prompts to download Mono or Gecko, and no menu entries or file associations
# written into the caller's home.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
WENDRIX_WINE_PERSIST=${WENDRIX_WINE_PERSIST:-120}

# The session's display: "NUMBER PID" of the private Xvfb, or "NAME 0" for the caller's.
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
    wine wineboot -i </dev/null >/dev/null 2>&1 9>&- ||
      { echo "wineboot -i failed in $WINEPREFIX" >&2; exit 1; }
    for key in 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
               'HKLM\Software\Wow6432Node\Microsoft\Windows NT\CurrentVersion\AeDebug'; do
      if ! wine reg add "$key" /v Debugger /t REG_SZ /d '' /f </dev/null >/dev/null 2>&1 9>&- ||
         ! wine reg add "$key" /v Auto /t REG_SZ /d 1 /f </dev/null >/dev/null 2>&1 9>&-; then
        echo "could not set $key" >&2
        exit 1
      fi
    done
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
      </dev/null >/dev/null 2>&1 9>&- || { echo "could not set the X11 driver's Managed" >&2; exit 1; }
    # Let the server write the registry to disk and end.
    wineserver -w 9>&-
    wendrix_wine_ready || { echo "the settings did not reach the registry in $WINEPREFIX" >&2; exit 1; }
  ) 9>"$_wendrix_lock_file"
}

# True when PID runs (with the name $2, if given). A finished process may stay a zombie, name
# and all, where nothing reaps it.
_wendrix_running() {
  local stat name state
  [ -n "$1" ] && [ "$1" != 0 ] && read -r stat <"/proc/$1/stat" 2>/dev/null || return 1
  name=${stat#*(}
  name=${name%%)*}
  state=${stat##*) }
  state=${state%% *}
  [ -z "${2:-}" ] || [ "$name" = "$2" ] || return 1
  [ "$state" != Z ] && [ "$state" != X ]
}

_wendrix_xvfb_alive() {
  _wendrix_running "$1" Xvfb
}

# Starts a private Xvfb on a free display (Xvfb picks it: -displayfd), with a watcher that ends
# it when the wineserver ends. Call with the server running.
_wendrix_start_xvfb() {
  local numfile n='' i pid
  numfile=$(mktemp)
  setsid Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 \
    3>"$numfile" </dev/null >/dev/null 2>&1 9>&- &
  pid=$!
  for ((i = 0; i < 200; i++)); do
    n=$(head -n1 "$numfile")
    [ -n "$n" ] && break
    _wendrix_running "$pid" || break  # by pid only: it may not have become Xvfb yet
    sleep 0.05
  done
  rm -f "$numfile"
  [ -n "$n" ] || { echo "Xvfb did not start" >&2; kill "$pid" 2>/dev/null; return 1; }
  echo "$n $pid" >"$_wendrix_display_file"
  export DISPLAY=:$n
  # shellcheck disable=SC2016  # $1 is the watcher's own argument
  setsid bash -c 'wineserver -w; kill "$1"' watcher "$pid" </dev/null >/dev/null 2>&1 9>&- &
  return 0
}

# Ends the private Xvfb of an earlier session, if one is left, and forgets the display.
_wendrix_drop_private_display() {
  local name='' pid='' i
  [ -f "$_wendrix_display_file" ] && read -r name pid <"$_wendrix_display_file"
  rm -f "$_wendrix_display_file"
  if _wendrix_xvfb_alive "$pid"; then
    kill "$pid" 2>/dev/null
    for ((i = 0; i < 100; i++)); do
      _wendrix_xvfb_alive "$pid" || break
      sleep 0.02
    done
  fi
  return 0
}

# The display the session runs on: "private" (the private Xvfb, while it lives), the caller's
# display name, or "none".
_wendrix_session_display_now() {
  local name='' pid=''
  [ -f "$_wendrix_display_file" ] && read -r name pid <"$_wendrix_display_file"
  if [ -z "$name" ]; then
    echo none
  elif [ "$pid" = 0 ]; then
    echo "$name"
  elif _wendrix_xvfb_alive "$pid"; then
    echo private
  else
    echo none
  fi
}

# Prints the Windows programs of this prefix that run now, other than the session's own
# processes. Reads /proc with shell builtins, since this runs before each program; only the
# processes with a Windows path for a name are looked at closer.
_wendrix_session_programs() {
  local dir arg0
  for dir in /proc/[0-9]*; do
    arg0=''
    read -r -d '' arg0 <"$dir/cmdline" 2>/dev/null
    case "$arg0" in
      [A-Za-z]:\\*) ;;
      *) continue ;;
    esac
    case "${arg0,,}" in
      'c:\windows\system32\services.exe' | 'c:\windows\system32\winedevice.exe' | \
      'c:\windows\system32\plugplay.exe' | 'c:\windows\system32\svchost.exe' | \
      'c:\windows\system32\rpcss.exe' | 'c:\windows\system32\explorer.exe') continue ;;
    esac
    grep -qzxF "WINEPREFIX=$WINEPREFIX" "$dir/environ" 2>/dev/null && echo "$arg0"
  done
  return 0
}

# True when this prefix's explorer.exe (the desktop) runs.
_wendrix_desktop_running() {
  local dir arg0
  for dir in /proc/[0-9]*; do
    arg0=''
    read -r -d '' arg0 <"$dir/cmdline" 2>/dev/null
    [ "$arg0" = 'C:\windows\system32\explorer.exe' ] || continue
    grep -qzxF "WINEPREFIX=$WINEPREFIX" "$dir/environ" 2>/dev/null && return 0
  done
  return 1
}

# The session's display as a DISPLAY value (":N" for the private Xvfb).
_wendrix_session_display_name() {
  local name='' pid=''
  read -r name pid <"$_wendrix_display_file" || return 1
  if [ "$pid" = 0 ]; then echo "$name"; else echo ":$name"; fi
}

# Gets the session ready for a program and sets DISPLAY.
#
# The session is bound to one display: Wine takes the screen's size and monitors from the
# display its server first ran a program on. A call that wants another display (DISPLAY set,
# or unset for the private Xvfb) while the session is idle ends the session and starts it
# again; while programs run in it, the session keeps its display, and a program without a
# DISPLAY of its own runs there too.
#
# The wineserver and the processes that start with it (services, explorer.exe) must not
# inherit the caller's output: CTest waits for a test's output to close, which would then be
# when they end. So when this call starts the server, or finds the desktop closed (Wine closes
# it a second after its last program), a first program runs with its output discarded, and
# the session's processes start from it. Only a server or desktop that ends in the very moment
# between this check and the program's start is started again by the program itself, with its
# output; CTest then waits for that to end (a second for the desktop, WENDRIX_WINE_PERSIST for
# the server).
wendrix_wine_session() {
  wendrix_wine_init || return 1
  (
    flock 9
    want=${DISPLAY:-private}
    have=$(_wendrix_session_display_now)
    fresh=0
    keep=0
    # 0: started here; 2: one is running already.
    wineserver -p"$WENDRIX_WINE_PERSIST" </dev/null >/dev/null 2>&1 9>&- && fresh=1
    if [ "$fresh" = 0 ] && [ "$have" != none ] && [ "$have" != "$want" ]; then
      if [ -z "$(_wendrix_session_programs)" ]; then
        wineserver -k 9>&- 2>/dev/null
        wineserver -w 9>&- 2>/dev/null
        wineserver -p"$WENDRIX_WINE_PERSIST" </dev/null >/dev/null 2>&1 9>&- && fresh=1
      else
        echo "wine-run: programs run in $WINEPREFIX on display $have; its screen is taken" >&2
        keep=1
      fi
    fi
    if [ "$keep" = 0 ]; then
      # A private Xvfb from before belongs to a server that has ended.
      [ "$fresh" = 1 ] && _wendrix_drop_private_display
      if [ "$want" != private ]; then
        echo "$want 0" >"$_wendrix_display_file"
      elif [ "$(_wendrix_session_display_now)" != private ]; then
        _wendrix_start_xvfb || exit 1
      fi
    fi
    if [ "$fresh" = 1 ] || ! _wendrix_desktop_running; then
      DISPLAY=$(_wendrix_session_display_name) \
        wine rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1 9>&-
    fi
    exit 0
  ) 9>"$_wendrix_lock_file" || return 1
  if [ -z "${DISPLAY:-}" ]; then
    DISPLAY=$(_wendrix_session_display_name) || return 1
    export DISPLAY
  fi
}

wendrix_wine_stop() {
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  _wendrix_drop_private_display
}
