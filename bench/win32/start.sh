#!/usr/bin/env bash
# start.sh ZELTIR_EXE BARE_WINDOW_EXE WINE_PREFIX [RUNS]
# Starts each program RUNS times (default 10), the two taking turns, under one Wine server on one
# private Xvfb display, and reports for each the median time from start to its first window
# mapped on the display and the median peak memory (VmHWM) of its Wine process. Targets:
# zeltir.exe within 1.2 times the bare window's start, and within its memory + 20 MiB.
set -euo pipefail
zeltir=$(realpath "$1")
bare=$(realpath "$2")
prefix=$(realpath -m "$3")
runs=${4:-10}
run=("$(dirname "$0")/../../cmake/wine-run.sh" "$prefix")
"${run[@]}"
"${run[@]}" --start
trap '"${run[@]}" --stop' EXIT
export DISPLAY=:$(<"$prefix.display")

# One start: prints "milliseconds KiB".
measure() {
    local program=$1 title=$2 started pid window mapped hwm
    started=${EPOCHREALTIME/./}
    "${run[@]}" "$program" </dev/null >/dev/null 2>&1 &
    window=$(xdotool search --sync --onlyvisible --name "^$title\$" | head -1)
    mapped=${EPOCHREALTIME/./}
    # The Wine process that runs the program, found by its file name.
    pid=$(pgrep -n -f "$(basename "$program")\$" || pgrep -n -f "$(basename "$program")")
    sleep 0.5 # the first paint is done
    hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait 2>/dev/null || true
    while xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 && [[ -n $window ]]; do
        sleep 0.05
    done
    echo "$(((mapped - started) / 1000)) $hwm"
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

: >"$prefix.zeltir" && : >"$prefix.bare"
measure "$bare" 'Bare window' >/dev/null # warms Wine's own start-up files
for _ in $(seq "$runs"); do
    measure "$zeltir" 'Зельтир 2013' >>"$prefix.zeltir"
    measure "$bare" 'Bare window' >>"$prefix.bare"
done
zeltir_ms=$(cut -d' ' -f1 "$prefix.zeltir" | median)
bare_ms=$(cut -d' ' -f1 "$prefix.bare" | median)
zeltir_kib=$(cut -d' ' -f2 "$prefix.zeltir" | median)
bare_kib=$(cut -d' ' -f2 "$prefix.bare" | median)
echo "start to first window mapped, median of $runs: zeltir.exe $zeltir_ms ms, bare window $bare_ms ms" \
    "($(awk -v a="$zeltir_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}') x, target 1.2 x)"
echo "peak memory of the Wine process, median: zeltir.exe $((zeltir_kib / 1024)) MiB," \
    "bare window $((bare_kib / 1024)) MiB (+$(((zeltir_kib - bare_kib) / 1024)) MiB, target +20 MiB)"
