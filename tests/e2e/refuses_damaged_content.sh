#!/usr/bin/env bash
# A copy of the built program with one byte of its contest content flipped: it must say so in its
# message window before any contest window opens, and end with status 1 once that is closed.
# Usage: refuses_damaged_content.sh PATH_TO_ZELTIR
set -euo pipefail
program=$(realpath "$1")
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "$(dirname "$0")/xsession.sh"

workdir=$(mktemp -d)
trap 'xsession_cleanup; rm -rf "$workdir"' EXIT
cd "$workdir"
cp "$program" zeltir
# A byte of the finish picture, the last of the content before its 52-byte trailer.
offset=$(($(stat -c %s zeltir) - 52 - 100))
byte=$(od -An -tu1 -j "$offset" -N1 zeltir | tr -d ' ')
printf "\\$(printf '%03o' $((byte ^ 1)))" | dd of=zeltir bs=1 seek="$offset" conv=notrunc status=none

start_xserver
start_program ./zeltir
wait_for_window '^zeltir$' >/dev/null
! visible_window '^Зельтир 2013$' || fail "the title screen opened beside the message"
press Return
wait_for_exit 1
! visible_window '.' || fail "a window outlived the program"
[[ -z $(find . -name 'res_loc_*') ]] || fail "a result file was written"
