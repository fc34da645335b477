#!/usr/bin/env bash
# wine-run.sh PREFIX [PROGRAM ARGUMENTS...]   runs a Windows program under Wine
# wine-run.sh PREFIX --start | --stop          starts or ends Wine's servers for a test run
#
# Each server draws its windows on a private Xvfb display, started and ended with it; every
# program of the server uses that display.
#
# A test that CTest gives a Wine server of its own (RESOURCE_GROUPS wine:1, with the resource
# file cmake/wine-servers.json) runs on that server alone: the keyboard focus, the active window
# and the clipboard belong to one server and one display, so tests side by side on one would
# take them from each other. Server 0 is PREFIX's own, started by --start; server N runs in
# PREFIX-N, which shares PREFIX's drive_c and holds a copy of its registry, and is started when
# its first test starts. --stop ends them all. Without a server from CTest, a program uses
# PREFIX's.
#
# Uses the private prefix PREFIX, booting it first when it is new; with no program, only boots
# it. The cross build's test emulator.
set -euo pipefail

base=$1
shift
export WINEPREFIX=$base
export WINEARCH=win64 WINEDEBUG=-all
# The tests need neither .NET nor a browser engine: no install prompts for them.
export WINEDLLOVERRIDES="mscoree,mshtml="

if [[ ! -f $base/.booted ]]; then
    mkdir -p "$base"
    # Test programs started at once must not boot the prefix twice.
    exec 9>"$base.lock"
    flock 9
    if [[ ! -f $base/.booted ]]; then
        wineboot -i >"$base.boot.log" 2>&1
        wineserver -w
        touch "$base/.booted"
    fi
    exec 9>&-
fi

server=
if [[ ${CTEST_RESOURCE_GROUP_0_WINE-} =~ ^id:([0-9]+), ]]; then
    server=${BASH_REMATCH[1]}
    if ((server > 0)); then
        export WINEPREFIX=$base-$server
    fi
fi

start_display() {
    rm -f "$WINEPREFIX.display"
    # As large as the largest screen the window tests lay the windows out for: Wine keeps a
    # window within the X screen.
    Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$WINEPREFIX.display" </dev/null \
        >/dev/null 2>&1 9>&- &
    echo $! >"$WINEPREFIX.xvfb.pid"
    for _ in $(seq 100); do
        [[ -s $WINEPREFIX.display ]] && break
        sleep 0.1
    done
    export DISPLAY=:$(<"$WINEPREFIX.display")
}

display_running() {
    [[ -s $WINEPREFIX.display && -s $WINEPREFIX.xvfb.pid ]] &&
        kill -0 "$(<"$WINEPREFIX.xvfb.pid")" 2>/dev/null
}

# A server's prefix beside the booted one, made afresh for each start of its server: the same
# files, its own copy of the registry.
make_server_prefix() {
    rm -rf "$WINEPREFIX"
    mkdir "$WINEPREFIX"
    cp -a "$base/system.reg" "$base/user.reg" "$base/userdef.reg" "$base/.update-timestamp" \
        "$base/dosdevices" "$WINEPREFIX/"
    ln -s "$base/drive_c" "$WINEPREFIX/drive_c"
    touch "$WINEPREFIX/.booted"
}

start_server() {
    # The first program of a server decides whether its windows reach an X display at all.
    start_display
    # Kept past its last program for as long as a test run can leave it idle. Wine's background
    # programs start with the first program and keep its output open: started here, away from
    # any test's output, so that a test ends when its program does.
    wineserver -w
    wineserver -p600 </dev/null >/dev/null 2>&1 9>&-
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1 9>&-
    touch "$WINEPREFIX.running"
}

# Ends the server of WINEPREFIX and its display.
stop_server() {
    if [[ -f $WINEPREFIX/.booted ]]; then
        wineserver -k 2>/dev/null || true
        wineserver -w
    fi
    if [[ -s $WINEPREFIX.xvfb.pid ]]; then
        kill "$(<"$WINEPREFIX.xvfb.pid")" 2>/dev/null || true
    fi
    rm -f "$WINEPREFIX.xvfb.pid" "$WINEPREFIX.display" "$WINEPREFIX.running"
}

# Every server of the prefix: its own and those beside it.
stop_every_server() {
    local prefix
    for prefix in "$base" "$base"-[0-9]*; do
        if [[ -d $prefix ]]; then
            WINEPREFIX=$prefix stop_server
        fi
    done
}

case ${1-} in
--start)
    stop_every_server
    start_server
    ;;
--stop)
    stop_every_server
    ;;
'') ;;
*)
    if [[ -n $server ]]; then
        exec 9>"$WINEPREFIX.lock"
        flock 9
        if [[ ! -f $WINEPREFIX.running ]] || ! display_running; then
            stop_server
            if ((server > 0)); then
                make_server_prefix
            fi
            start_server
        fi
        exec 9>&-
    fi
    if display_running; then
        export DISPLAY=:$(<"$WINEPREFIX.display")
    fi
    exec wine "$@"
    ;;
esac
