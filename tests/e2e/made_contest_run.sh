#!/usr/bin/env bash
# A contest made by zeltir-maker, played on a real X server: the fixture folder is made into a
# program, which refuses this contest's master code on stage 1 (leaving from there records stage
# 1), and then, started again, takes the fixture's twenty answers, the fixture's master code on
# stage 20, and ends from the finish window with "Зельтир завершен" in the result file.
# Usage: made_contest_run.sh WRITE_FIXTURE_FOLDER ZELTIR_MAKER THIS_CONTESTS_MASTER_CODE
set -euo pipefail
writer=$(realpath "$1")
maker=$(realpath "$2")
old_master_code=$3
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "$(dirname "$0")/xsession.sh"

clock='^[0-9]{2}:[0-9]{2}:[0-9]{2}$'
names='Ivanov Petr'
school=31

workdir=$(mktemp -d)
trap 'xsession_cleanup; rm -rf "$workdir"' EXIT
cd "$workdir"
"$writer" contest
"$maker" contest >/dev/null || fail "zeltir-maker did not make the fixture folder"
mapfile -t answers < <(sed -n 's/^[0-9]*: //p' contest/answers.txt)
master_code=$(sed -n 's/^мастер-код: //p' contest/answers.txt)
((${#answers[@]} == 20)) || fail "the fixture has ${#answers[@]} answers"

start_xserver
bind_characters "${answers[*]}"

register() {
    local title registration
    title=$(wait_for_window '^Зельтир 2013$')
    click_control "$title" 216 529 150 33 # Регистрация
    registration=$(wait_for_window '^Регистрация участника \(команды\)$')
    type_text "$names"
    press Tab
    type_text "$school"
    press Tab
    type_text 7
    click_control "$registration" 112 112 100 25 # Пройти зельтир
}

# Types the text into the stage window's answer field and presses "Далее".
submit() {
    click_control "$1" 239 605 484 41 # Edit1, which not every stage focuses
    press ctrl+a
    type_text "$2"
    click_control "$1" 740 608 90 33 # Далее
}

line_of_run() {
    iconv -f CP1251 -t UTF-8 "res_loc_$school.txt" | sed -n "${1}p" | tr -d '\r'
}

# This contest's master code opens nothing here: the press is handled before the click on
# "Выход", which then leaves from stage 1, not from a stage 2 that took its place.
start_program contest/zeltir
register
stage=$(wait_for_window "$clock")
submit "$stage" "$old_master_code"
click_control "$stage" 740 8 90 33 # Выход
wait_for_window '^zeltir$' >/dev/null
press Return
wait_for_exit
[[ $(line_of_run 1) == "$names  7  $school  Этап №1  Время: 00:00:00 досрочно" ]] ||
    fail "leaving after this contest's master code wrote: $(line_of_run 1)"

start_program contest/zeltir
register
for number in $(seq 1 20); do
    stage=$(wait_for_window "$clock")
    if ((number == 20)); then
        submit "$stage" "$master_code"
    else
        submit "$stage" "${answers[number - 1]}"
    fi
    wait_for_hidden "$stage"
done
finish=$(wait_for_window '^Зельтир завершен!$')
click_control "$finish" 740 8 90 33 # Выход
wait_for_exit
[[ $(line_of_run 2) =~ ^"$names  7  $school  Этап №Зельтир завершен  Время: "[0-9:]{8}" досрочно"$ ]] ||
    fail "the whole run wrote: $(line_of_run 2)"
echo "ok: $(line_of_run 1) / $(line_of_run 2)"
