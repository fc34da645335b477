# shellcheck shell=bash
# Drives zeltir from outside on a private Xvfb display, as a participant would: windows are found
# by title, controls clicked at their client coordinates, text typed into the focused window.
# Sourced by the end-to-end test and the screenshot script. Every wait polls with a bound, so a
# slow machine only makes a run slower, and a missing window fails with the windows on screen.

# Titles and typed texts are UTF-8 whatever locale the caller has.
export LC_ALL=C.UTF-8

xsession_timeout=${XSESSION_TIMEOUT:-15}
xsession_server_pid=
xsession_program_pid=
xsession_program_log=

fail() {
    echo "FAIL: $*" >&2
    if [[ -n ${DISPLAY-} ]]; then
        echo "visible windows:" >&2
        local id
        for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            echo "  $id $(xdotool getwindowname "$id" 2>/dev/null)" >&2
        done
    fi
    if [[ -s $xsession_program_log ]]; then
        echo "zeltir said:" >&2
        sed 's/^/  /' "$xsession_program_log" >&2
    fi
    exit 1
}

# Ends the program, if still running, and the X server: the caller's EXIT trap runs it.
xsession_cleanup() {
    if [[ -n $xsession_program_pid ]] && kill -0 "$xsession_program_pid" 2>/dev/null; then
        kill "$xsession_program_pid"
    fi
    # Waited for, so that its sockets are gone before another server may take the display.
    if [[ -n $xsession_server_pid ]] && kill "$xsession_server_pid" 2>/dev/null; then
        local tries
        for ((tries = 0; tries < 100; tries++)); do
            kill -0 "$xsession_server_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -KILL "$xsession_server_pid" 2>/dev/null || true
        wait "$xsession_server_pid" 2>/dev/null || true
    fi
    rm -f "$xsession_program_log"
}

# Starts Xvfb on the first free display (the server picks it, so parallel runs cannot collide)
# and points DISPLAY at it.
start_xserver() {
    local fifo display
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
    xsession_server_pid=$!
    read -r -t "$xsession_timeout" display <"$fifo" || fail "Xvfb did not start"
    rm -f "$fifo"
    export DISPLAY=":$display"
}

# Gives every non-ASCII character of the texts a key of its own in the server's keymap. Left to
# itself, xdotool binds such a character to a spare key just while it types it, and a client that
# reads the keymap a moment late loses the character; so call this before starting the program.
bind_characters() {
    local -a free codepoints
    mapfile -t free < <(xmodmap -pke | awk 'NF == 3 && $2 > 8 {print $2}')
    mapfile -t codepoints < <(printf '%s' "$*" | iconv -f UTF-8 -t UTF-32LE | od -An -v -tu4 |
        tr -s ' ' '\n' | awk '$1 > 127 && !seen[$1]++')
    # One spare key stays for xdotool's own use.
    ((${#codepoints[@]} < ${#free[@]})) || fail "${#codepoints[@]} characters, ${#free[@]} spare keys"
    local i bindings=()
    for i in "${!codepoints[@]}"; do
        bindings+=(-e "$(printf 'keycode %d = U%04X' "${free[i]}" "${codepoints[i]}")")
    done
    ((${#bindings[@]} == 0)) || xmodmap "${bindings[@]}"
}

# Starts the program in the current folder on the X display.
start_program() {
    xsession_program_log=$(mktemp)
    QT_QPA_PLATFORM=xcb "$1" >"$xsession_program_log" 2>&1 &
    xsession_program_pid=$!
}

# Polls COMMAND... until it succeeds or the time is up; DESCRIPTION names what was awaited.
wait_until() {
    local description=$1
    shift
    local deadline=$((SECONDS + xsession_timeout))
    until "$@"; do
        ((SECONDS < deadline)) || fail "timed out waiting for $description"
        sleep 0.05
    done
}

visible_window() {
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

is_hidden() {
    ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

has_focus() {
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]
}

program_ended() {
    ! kill -0 "$xsession_program_pid" 2>/dev/null
}

# Prints the id of the one visible window whose title matches the regular expression, once it is
# shown and has the keyboard focus.
wait_for_window() {
    wait_until "a window titled /$1/" visible_window "$1"
    local ids
    ids=$(xdotool search --onlyvisible --name "$1")
    [[ $ids != *$'\n'* ]] || fail "more than one window titled /$1/ is visible"
    wait_until "the focus on window /$1/" has_focus "$ids"
    echo "$ids"
}

wait_for_hidden() {
    wait_until "window $1 to be hidden" is_hidden "$1"
}

# Clicks at client coordinates X, Y of the window.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Clicks the middle of a control given by its box: window, left, top, width, height.
click_control() {
    click "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2))
}

type_text() {
    xdotool type --delay 20 -- "$1"
}

press() {
    xdotool key -- "$@"
}

# Waits for the program to end by itself and fails unless it exits with the status given, 0 when
# none is.
wait_for_exit() {
    local expected=${1:-0}
    wait_until "zeltir to end" program_ended
    local status=0
    wait "$xsession_program_pid" || status=$?
    xsession_program_pid=
    ((status == expected)) || fail "zeltir ended with status $status, not $expected"
}
