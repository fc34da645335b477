#!/usr/bin/env bash
# zeltir-check as organisers start it on Linux: its calls; a folder checked from a console on a
# 1024 × 600 screen, the check stopped for 2.5 s while its clock runs; and the window a start from
# the folder opens on a 1366 × 768 screen at 144 dpi; each kept in the folder's report.
# Usage: check_program.sh PATH_TO_ZELTIR_CHECK PATH_TO_ZELTIR
set -euo pipefail
check=$(realpath "$1")
zeltir=$(realpath "$2")
work=$(mktemp -d)
xservers=()
window=
cleanup() {
    [[ -n $window ]] && kill "$window" 2>/dev/null
    for server in "${xservers[@]}"; do
        kill "$server" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
report() { iconv -f cp1251 -t utf-8 "$1/zeltir-check.txt"; }
# Starts Xvfb with a screen of the size and dpi given and makes it this shell's display.
start_xserver() {
    local fifo="$work/display-$1"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
    xservers+=($!)
    read -r -t 30 display <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=":$display"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    echo "Xft.dpi: $2" | xrdb -nocpp -merge
}
exit_code() {
    set +e
    "$@" >/dev/null 2>&1
    echo $?
    set -e
}

"$check" --help | grep -q '^Использование: zeltir-check \[ПАПКА\]' || fail "--help"
for call in "a b" "--bogus" "$work/none"; do
    # shellcheck disable=SC2086 # each call's words apart
    [[ $(exit_code "$check" $call) == 2 ]] || fail "'$call' is not a wrong call"
done

# From a console on a small screen: the build's own zeltir opens with the default code. The check
# is stopped for 2.5 s while its clock runs, so it loses a second or two.
room="$work/Кабинет 12"
mkdir "$room"
cp "$zeltir" "$room/zeltir"
start_xserver 1024x600 96
"$check" "$room" >"$work/out" 2>/dev/null &
pid=$!
sleep 3
kill -STOP "$pid"
sleep 2.5
kill -CONT "$pid"
set +e
wait "$pid"
code=$?
set -e
[[ $code == 1 ]] || fail "exit code $code, not 1"
head -n 1 "$work/out" | grep -qx 'Есть проблемы: 1' || fail "verdict: $(cat "$work/out")"
# Two or three due times pass while it is stopped, as the check's start took more or less time.
grep -qE '^! Часы: [89] тиков за 10 с, потеряно секунд: [12]\.' "$work/out" || fail "$(cat "$work/out")"
grep -q '^! Экран: рабочая область 1024 × 600, 96 dpi; окна уменьшены до' "$work/out" ||
    fail "$(cat "$work/out")"
grep -q '^✗ Зельтир: zeltir открывается общим кодом' "$work/out" || fail "$(cat "$work/out")"
grep -q '^Отчёт дописан в zeltir-check.txt в этой папке.$' "$work/out" || fail "no report"
line='^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}; [^;]+; [^;]+; Есть проблемы: 1; папка \+; '
line+='запись \+; блокировки \+; экран !; шрифт \+; часы !; зельтир X; система \+; '
line+='[0-9A-F]{4}-[0-9A-F]{4}; .*/Кабинет 12'$'\r''$'
[[ $(report "$room" | grep -cE "$line") == 1 ]] || fail "report: $(report "$room")"
[[ $(ls "$room") == $'zeltir\nzeltir-check.txt' ]] || fail "left behind: $(ls "$room")"

# Started from the folder with no argument, as a double-click starts it: the window, on a
# 1366 × 768 screen at 144 dpi, where the windows fit larger than at 96 dpi.
start_xserver 1366x768 144
(cd "$room" && exec "$check" 2>/dev/null) &
window=$!
for _ in $(seq 60); do
    [[ $(report "$room" | wc -l) == 2 ]] && break
    sleep 0.5
done
report "$room" | tail -n 1 | grep -q '; экран +; шрифт +; часы [+!]; зельтир X; ' ||
    fail "window's report: $(report "$room")"
xdotool search --name '^Проверка ПК перед зельтиром$' >/dev/null || fail "no window"
echo ok
