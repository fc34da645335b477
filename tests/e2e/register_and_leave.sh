#!/usr/bin/env bash
# One run of the built program on a real X server: register with Cyrillic names, open stage 1
# with the master code, leave from stage 2, and check the result file byte for byte.
# Usage: register_and_leave.sh PATH_TO_ZELTIR MASTER_CODE
set -euo pipefail
program=$(realpath "$1")
master_code=$2
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "$(dirname "$0")/xsession.sh"

clock='^[0-9]{2}:[0-9]{2}:[0-9]{2}$'
names='Иванов Пётр, Сидорова Анна'
school=12

workdir=$(mktemp -d)
trap 'xsession_cleanup; rm -rf "$workdir"' EXIT
cd "$workdir"
start_xserver
bind_characters "$names"
start_program "$program"

title=$(wait_for_window '^Зельтир 2013$')
click_control "$title" 216 529 150 33 # Регистрация

registration=$(wait_for_window '^Регистрация участника \(команды\)$')
# Tab order: names, school, class. Typing "1" then "0" in the class box completes to "10".
type_text "$names"
press Tab
type_text "$school"
press Tab
type_text 10
started=${EPOCHREALTIME/./}
click_control "$registration" 112 112 100 25 # Пройти зельтир

stage1=$(wait_for_window "$clock")
type_text "$master_code"
click_control "$stage1" 740 608 90 33 # Далее
wait_for_hidden "$stage1"
# Whole seconds from before the start to after the solve: the clock cannot have ticked more often.
solved_within=$(((${EPOCHREALTIME/./} - started) / 1000000 + 1))

# Found by its title, so the stage 2 window shows the clock, not its designer title.
stage2=$(wait_for_window "$clock")
click_control "$stage2" 740 8 90 33 # Выход

wait_for_window '^zeltir$' >/dev/null
press Return
wait_for_exit

files=(*)
[[ ${files[*]} == "res_loc_$school.txt" ]] || fail "expected only res_loc_$school.txt, found: ${files[*]}"

# The line is fixed but for the time recorded when stage 1 was solved.
encode() { printf '%s' "$1" | iconv -f UTF-8 -t CP1251; }
head=$(encode "$names  10  $school  Этап №2  Время: " | od -An -tx1 | tr -d ' \n')
tail=$(encode $' досрочно\r\n' | od -An -tx1 | tr -d ' \n')
line=$(od -An -tx1 "res_loc_$school.txt" | tr -d ' \n')
[[ ${line:0:${#head}} == "$head" && ${line:${#head}+16} == "$tail" ]] ||
    fail "result line differs: $(iconv -f CP1251 -t UTF-8 "res_loc_$school.txt" | od -c)"
time=$(tail -c +$((${#head} / 2 + 1)) "res_loc_$school.txt" | head -c 8)
[[ $time =~ ^00:00:([0-5][0-9])$ ]] || fail "recorded time '$time' is not a clock text"
((10#${BASH_REMATCH[1]} <= solved_within)) ||
    fail "recorded time $time is later than the $solved_within s within which stage 1 was solved"
echo "ok: $(iconv -f CP1251 -t UTF-8 "res_loc_$school.txt" | tr -d '\r')"
