#!/usr/bin/env bash
# screenshots-windows.sh [BUILD_FOLDER]
# Plays a whole run of the cross-built zeltir.exe under Wine on a private Xvfb display and saves
# the title, registration, stage 1 and finish windows as docs/screenshots/win-*.png. Wine draws
# the window frames itself here (no window manager), so the title bars with the clock show.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build-windows}")
cmake --build "$build" --target zeltir zeltir_driver

# A prefix of its own: its windows are drawn by Wine, not handed to a window manager.
prefix=$build/screenshot-prefix
run=("$root/cmake/wine-run.sh" "$prefix")
"${run[@]}"
"${run[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
"${run[@]}" --start
trap '"${run[@]}" --stop' EXIT
export DISPLAY=:$(<"$prefix.display")

coproc driver { "${run[@]}" "$build/tests/e2e-win32/zeltir_driver.exe" \
    "$build/app/zeltir.exe" "$(grep -oP '^ZELTIR_MASTER_CODE:STRING=\K.*' "$build/CMakeCache.txt")" \
    --tour 2>&1; }
driver_pid=$driver_PID
while read -r name frame <&"${driver[0]}"; do
    frame=${frame%$'\r'}
    [[ $frame =~ ^[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+$ ]] || { echo "$name $frame"; continue; }
    sleep 1.5 # the pictures are painted
    import -window root -crop "$frame" +repage "$root/docs/screenshots/win-$name.png"
    echo "saved docs/screenshots/win-$name.png"
    echo >&"${driver[1]}"
done
wait "$driver_pid"
