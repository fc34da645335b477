#!/usr/bin/env bash
# wine-run.sh PREFIX [PROGRAM ARGUMENTS...]   runs a Windows program under Wine
# wine-run.sh PREFIX --start | --stop          starts or ends Wine's server for a test run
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

case ${1-} in
--start)
    # One server for the whole run, kept 30 s past its last program. Wine's background programs
    # start with the first program and keep its output open: started here, away from any
    # test's output, so that a test ends when its program does.
    wineserver -w
    wineserver -p30 </dev/null >/dev/null 2>&1
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1
    ;;
--stop)
    wineserver -k
    ;;
'') ;;
*)
    exec wine "$@"
    ;;
esac
