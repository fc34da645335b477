#!/usr/bin/env bash
# full_disk.sh WINE_RUN PREFIX MAKER WRITER WORK
#
# zeltir-maker.exe under Wine on a disk with room for the contest folder and not for what the
# make writes: it says "нет места на диске", as on Linux, and leaves the folder byte for byte.
# The small disk is a tmpfs in a mount namespace of the test's own, with a Wine server of its own
# (own-wine-server.sh).
set -euo pipefail

# shellcheck source=tests/win32/own-wine-server.sh source-path=SCRIPTDIR/../../..
source "$(dirname "$0")/../../win32/own-wine-server.sh"
in_own_mount_namespace "$0" "$@"
wine_run=$1 prefix=$2 maker=$3 writer=$4 work=$5

fail() {
    echo "full_disk.sh: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/disk"
own_wine_server "$prefix" "$work"

# The fixture's answers, tiny pictures, an old program and an old preview, on a disk with room
# for them, a page each, and no more: the 768 × 675 BMP of stage 1 does not fit.
"$wine_run" "$wine_prefix" "$writer" "$work/fixture" >/dev/null
folder=$work/disk
mount -t tmpfs -o size=256k zeltir-small-disk "$folder"
cp "$work/fixture/answers.txt" "$folder/"
# A 4 × 3 BMP of 24 bits a pixel: its two headers, then three rows of four grey pixels.
bmp='BM\x5a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x04\0\0\0\x03\0\0\0\x01\0\x18\0'
bmp+='\0\0\0\0\x24\0\0\0\x13\x0b\0\0\x13\x0b\0\0\0\0\0\0\0\0\0\0'
for _ in $(seq 36); do bmp+='\x80'; done
for name in title stage{01..20} finish; do
    printf "$bmp" >"$folder/$name.bmp"
done
echo "the old program" >"$folder/zeltir.exe"
mkdir "$folder/preview"
echo "the old title" >"$folder/preview/title.jpg"

listing() { (cd "$folder" && find . -type f -exec md5sum {} + | sort && find . | sort); }
before=$(listing)
status=0
"$wine_run" "$wine_prefix" "$maker" "$folder" >"$work/out" 2>"$work/err" || status=$?
((status == 1)) || fail "the maker gave $status: $(cat "$work/out" "$work/err")"
grep -q 'stage01.bmp: не удалось записать: нет места на диске$' "$work/err" ||
    fail "no word of the full disk: $(cat "$work/err")"
[[ $(listing) == "$before" ]] || fail "the folder changed"
