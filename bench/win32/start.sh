#!/usr/bin/env bash
# start.sh ZELTIR_EXE BARE_WINDOW_EXE WINE_PREFIX TIMER [RUNS [OTHER_EXE...]]
# Boots the private Wine prefix WINE_PREFIX, starts one Wine server on a private Xvfb display,
# and has TIMER (zeltir_wine_startup_bench) start each program RUNS times (default 15) under that
# server, taking turns: the time from start to the X server mapping its first window, the
# processor time by then and the peak memory of its Wine process, as medians. Targets:
# zeltir.exe within 1.2 times the bare window's start, and within its memory + 20 MiB. Other
# programs (another build of zeltir.exe) are started in the same turns, side by side.
set -euo pipefail
zeltir=$(realpath "$1")
bare=$(realpath "$2")
prefix=$(realpath -m "$3")
timer=$(realpath "$4")
runs=${5:-15}
run=("$(dirname "$0")/../../cmake/wine-run.sh" "$prefix")
"${run[@]}"
"${run[@]}" --start
trap '"${run[@]}" --stop' EXIT
# As wine-run.sh sets them: the timer starts `wine` itself, so that nothing else starts between.
export DISPLAY=:$(<"$prefix.display") WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's desktop process ends soon after the last program that used it and starts again with the
# next, which cost each start up to seconds: one bare window stays open for the whole run, as a
# Windows desktop always has its shell. The timer counts only the windows of what it started.
wine "$bare" </dev/null >/dev/null 2>&1 &
holder=$!
trap 'kill $holder; "${run[@]}" --stop' EXIT
sleep 2
"$timer" "$runs" "$bare" "$zeltir" "${@:6}"
