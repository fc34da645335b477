#!/usr/bin/env bash
# faulty_folder.sh WINE_RUN PREFIX CHECK WORK
#
# zeltir-check.exe under Wine, from a console, on a folder the program cannot write: a full small
# disk and a read-only one (a read-only mount, which binds root as a permission bit does not).
# Each time the write fails with the step and the system's reason, the lock is not tried, the
# exit code is 1, no report is kept and the console says so, and the folder is left as it was.
# Then on two screens: a 1366 × 768 one at 144 dpi, where the windows are fitted larger than at
# 96 dpi, and a 1024 × 600 one, where they are scaled down; each run keeps its report line.
# The disks are tmpfs mounts in a mount namespace of the test's own, with a Wine server and
# displays of its own (own-wine-server.sh).
set -euo pipefail

# shellcheck source=tests/win32/own-wine-server.sh source-path=SCRIPTDIR/../../..
source "$(dirname "$0")/../../win32/own-wine-server.sh"
in_own_mount_namespace "$0" "$@"
wine_run=$1 prefix=$2 check=$3 work=$4

xservers=()
cleanup() {
    end_own_wine_server
    for server in "${xservers[@]}"; do
        kill "$server" 2>/dev/null || true
    done
}
fail() {
    echo "faulty_folder.sh: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
own_wine_server "$prefix" "$work"
trap cleanup EXIT

# Starts Xvfb with a screen of the size given and makes it the display of the programs started
# after it (of a server started after it).
start_xserver() {
    local fifo=$work/display-$1
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$fifo" </dev/null >/dev/null 2>&1 &
    xservers+=($!)
    read -r -t 30 display <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=:$display
}

# The dpi the system gives a program: the setting Windows' display settings change.
set_dpi() {
    "$wine_run" "$wine_prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
        /d "$1" /f >/dev/null 2>&1
}

# Checks FOLDER from a console; the exit code in $status, what it printed in $work/out.
run_check() {
    status=0
    "$wine_run" "$wine_prefix" "$check" "$1" >"$work/out" 2>"$work/err" || status=$?
}

expect_said() {
    grep -qF -- "$1" "$work/out" || fail "no '$1' in:"$'\n'"$(cat "$work/out" "$work/err")"
}

start_xserver 1024x768

# A disk with no byte left, and one mounted read-only with a file on it: the reason the system
# gives for each.
faults=(
    "full|нет места|диск полон"
    "read-only|только для чтения|нет доступа (запись запрещена этой учётной записи или диск только для чтения)"
)
for fault in "${faults[@]}"; do
    IFS='|' read -r name what reason <<<"$fault"
    folder=$work/$name
    mkdir "$folder"
    mount -t tmpfs -o size=256k "zeltir-$name-disk" "$folder"
    echo "what was here before" >"$folder/answers.txt"
    if [[ $name == full ]]; then
        cat /dev/zero >"$folder/filler" 2>/dev/null || true
    else
        mount -o remount,ro "$folder"
    fi
    before=$(ls -l "$folder")
    run_check "$folder"
    ((status == 1)) || fail "$name: exit code $status: $(cat "$work/out" "$work/err")"
    head -n 1 "$work/out" | grep -q '^Есть проблемы: ' || fail "$name: no verdict first"
    expect_said "✗ Запись: не удалось записать строку: $reason."
    expect_said "Блокировки не проверены: в папку нельзя писать"
    expect_said "Отчёт не сохранён: в эту папку нельзя писать: $reason."
    [[ ! -e $folder/zeltir-check.txt ]] || fail "$name: a report file was left on a disk with $what"
    [[ $(ls -l "$folder") == "$before" ]] || fail "$name: the folder changed: $(ls -l "$folder")"
done

# The screen's line through the program's own fit rule, and the report kept: on a 1366 × 768
# screen at 144 dpi the windows are fitted below the dpi's scale and still above the design's (a
# screen without a panel: Wine leaves the whole screen to windows where no window manager runs);
# on a 1024 × 600 one at 96 dpi they are scaled down.
screens=(
    "1366x768|144|+|^✓ Экран: рабочая область 1366 × 768, 144 dpi; окна увеличены до 1[0-4][0-9] %, меньше, чем по масштабу системы, чтобы поместиться$"
    "1024x600|96|!|^! Экран: рабочая область 1024 × 600, 96 dpi; окна уменьшены до [5-9][0-9] %, чтобы поместиться\\."
)
for screen in "${screens[@]}"; do
    IFS='|' read -r size dpi mark said <<<"$screen"
    # Wine reads the screen once, as its server starts.
    end_own_wine_server
    WINEPREFIX=$wine_prefix wineserver -w
    start_xserver "$size"
    set_dpi "$dpi"
    folder=$work/room-$size
    mkdir "$folder"
    run_check "$folder"
    ((status == 1)) || fail "$size: exit code $status: $(cat "$work/out" "$work/err")"
    grep -qE -- "$said" "$work/out" || fail "$size: no '$said' in:"$'\n'"$(cat "$work/out")"
    expect_said "Отчёт дописан в zeltir-check.txt в этой папке."
    [[ $(ls "$folder") == zeltir-check.txt ]] || fail "$size: the folder holds $(ls "$folder")"
    iconv -f cp1251 -t utf-8 "$folder/zeltir-check.txt" | grep -q "; экран $mark; шрифт " ||
        fail "$size: the report says $(iconv -f cp1251 -t utf-8 "$folder/zeltir-check.txt")"
done
echo ok
