#!/usr/bin/env bash
# Runs every benchmark on a private Xvfb display with no window manager, so that a window is
# exposed the moment the server maps it and nothing else on the machine draws there.
# Usage: run-benchmarks.sh [ZELTIR BENCH_FOLDER [STARTS [OTHER_ZELTIR...]]]; by default the bench
# preset's build. Other builds of the program are started in the same turns, to compare with.
set -euo pipefail

build="$(cd "$(dirname "$0")/.." && pwd)/build-bench"
program=${1:-$build/app/zeltir}
bench=${2:-$build/bench}
starts=${3:-15}
for built in "$program" "$bench/zeltir_startup_bench"; do
    if [[ ! -x $built ]]; then
        echo "$built is not built: cmake --preset bench && cmake --build --preset bench" >&2
        exit 1
    fi
done

work=$(mktemp -d)
xvfb=
bus=
trap 'kill $xvfb $bus 2>/dev/null || true; rm -rf "$work"' EXIT

# Waits up to 10 s for a server to write its address to FILE; shows its LOG if it never does.
wait_for_address() {
    for _ in $(seq 100); do
        [[ -s $1 ]] && return
        sleep 0.1
    done
    cat "$2" >&2
    exit 1
}

# Xvfb picks a free display number and writes it to descriptor 3 once it is ready.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
wait_for_address "$work/display" "$work/xvfb.log"
export DISPLAY=":$(cat "$work/display")"

# A session bus of their own, as every desktop session has. Without one, each start of a Qt
# program that shows text has the D-Bus library search PATH for dbus-launch to start a bus (for
# Qt's accessibility support), which no start in a desktop session pays.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
bus=$!
wait_for_address "$work/bus" "$work/bus.log"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work
unset WAYLAND_DISPLAY

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores," \
     "$(free -g | awk '/^Mem:/ {print $2}') GiB, $(uname -sr); Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?')"
echo
"$bench/zeltir_startup_bench" "$starts" "$bench/zeltir_bare_window" \
    "$bench/zeltir_bare_text_window" "$program" \
    "$bench/zeltir_stage_switch_bench" "${@:4}"
echo
"$bench/zeltir_answer_derivation_bench"
echo
"$bench/zeltir_picture_bench"
