#!/usr/bin/env bash
# Builds zeltir, plays one run on a private Xvfb display and saves the title, registration,
# stage 1 and finish windows as PNG files in docs/screenshots/. There is no window manager, so
# each picture is a window's client area, without frame or title bar.
# Usage: scripts/screenshots.sh [BUILD_FOLDER]   (default build-release)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=$(realpath -m "${1:-$root/build-release}")
out="$root/docs/screenshots"
# shellcheck source-path=SCRIPTDIR/.. source=tests/e2e/xsession.sh
source "$root/tests/e2e/xsession.sh"

bash "$root/scripts/install-deps.sh"
if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
fi
cmake --build "$build" --target zeltir
master_code=$(sed -n 's/^ZELTIR_MASTER_CODE:STRING=//p' "$build/CMakeCache.txt")

clock='^[0-9]{2}:[0-9]{2}:[0-9]{2}$'
names='Иванов Пётр, Сидорова Анна'
guess='пирамида'

# Saves the window once two captures in a row agree, so that it is fully painted and the
# answer field's blinking cursor is caught in one state.
capture() {
    local window=$1 file=$out/$2.png previous
    previous=$(mktemp --suffix=.png)
    import -window "$window" "$previous"
    local tries
    for ((tries = 0; tries < 50; tries++)); do
        sleep 0.1
        import -window "$window" "$file"
        cmp -s "$file" "$previous" && break
        cp "$file" "$previous"
    done
    rm -f "$previous"
    echo "saved $file"
}

workdir=$(mktemp -d)
trap 'xsession_cleanup; rm -rf "$workdir"' EXIT
mkdir -p "$out"
cd "$workdir"
start_xserver
bind_characters "$names" "$guess"
start_program "$build/app/zeltir"

window=$(wait_for_window '^Зельтир 2013$')
capture "$window" title
click_control "$window" 216 529 150 33 # Регистрация

window=$(wait_for_window '^Регистрация участника \(команды\)$')
type_text "$names"
press Tab
type_text 12
press Tab
type_text 7
capture "$window" registration
click_control "$window" 112 112 100 25 # Пройти зельтир

for stage in $(seq 20); do
    window=$(wait_for_window "$clock")
    # Stage 2 gives the focus to its "Выход" button.
    click_control "$window" 239 605 484 41
    if ((stage == 1)); then
        # A guess for the picture, not the master code, which the screenshot must not show.
        type_text "$guess"
        capture "$window" stage
        press ctrl+a
    fi
    type_text "$master_code"
    click_control "$window" 740 608 90 33 # Далее
    wait_for_hidden "$window"
done

window=$(wait_for_window '^Зельтир завершен!$')
capture "$window" finish
click_control "$window" 740 8 90 33 # Выход
wait_for_exit
