#!/usr/bin/env bash
# wine-run.sh PREFIX [PROGRAM ARGUMENTS...]   runs a Windows program under Wine
# wine-run.sh PREFIX --start | --stop          starts or ends Wine's server for a test run
#
# A test run's server draws its windows on a private Xvfb display, started and ended with it;
# every program of the run uses that display.
#
# Uses the private prefix PREFIX, booting it first when it is new; with no program, only boots
# it. The cross build's test emulator.
set -euo pipefail

export WINEPREFIX=$1
shift
export WINEARCH=win64 WINEDEBUG=-all
# The tests need neither .NET nor a browser engine: no install prompts for them.
export WINEDLLOVERRIDES="mscoree,mshtml="

if [[ ! -f $WINEPREFIX/.booted ]]; then
    mkdir -p "$WINEPREFIX"
    # Test programs started at once must not boot the prefix twice.
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [[ ! -f $WINEPREFIX/.booted ]]; then
        wineboot -i >"$WINEPREFIX.boot.log" 2>&1
        wineserver -w
        touch "$WINEPREFIX/.booted"
    fi
    exec 9>&-
fi

# The display of the running test run, when there is one.
display_file=$WINEPREFIX.display
xvfb_pid_file=$WINEPREFIX.xvfb.pid
if [[ ${1-} != --start && -s $display_file && -s $xvfb_pid_file ]] &&
    kill -0 "$(<"$xvfb_pid_file")" 2>/dev/null; then
    export DISPLAY=:$(<"$display_file")
fi

start_display() {
    rm -f "$display_file"
    # As large as the largest screen the window tests lay the windows out for: Wine keeps a
    # window within the X screen.
    Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$display_file" </dev/null \
        >/dev/null 2>&1 &
    echo $! >"$xvfb_pid_file"
    for _ in $(seq 100); do
        [[ -s $display_file ]] && break
        sleep 0.1
    done
    export DISPLAY=:$(<"$display_file")
}

stop_display() {
    if [[ -s $xvfb_pid_file ]]; then
        kill "$(<"$xvfb_pid_file")" 2>/dev/null || true
        rm -f "$xvfb_pid_file" "$display_file"
    fi
}

case ${1-} in
--start)
    # The first program of a server decides whether its windows reach an X display at all.
    stop_display
    start_display
    # One server for the whole run, kept 30 s past its last program. Wine's background programs
    # start with the first program and keep its output open: started here, away from any
    # test's output, so that a test ends when its program does.
    wineserver -w
    wineserver -p30 </dev/null >/dev/null 2>&1
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1
    ;;
--stop)
    wineserver -k || true
    stop_display
    ;;
'') ;;
*)
    exec wine "$@"
    ;;
esac
