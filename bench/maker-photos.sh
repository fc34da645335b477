#!/usr/bin/env bash
# maker-photos.sh [BUILD [WINDOWS_BUILD]]
# The maker's peak memory and time on the tests' fixture folder with a phone photo as stage 2:
# 99.9 megapixels (11544 × 8658, read), 108 (12032 × 9024) and 200 (16320 × 12240, both refused
# from their headers); then PNGs with alpha: of 8 bits a channel at 99.9 megapixels, of 16 at 49.9
# (8160 × 6120, the largest such PNG read) and at 99.9 (refused from its header); and a BMP of 32
# bits a pixel at 99.9, the largest file let in. On Linux from BUILD (default
# build/, which needs the tests and benchmarks built), and under Wine with WINDOWS_BUILD's
# zeltir-maker.exe when one is given.
set -euo pipefail
build=$(realpath "${1:-build}")
windows=${2:+$(realpath "$2")}
run=$(realpath "$(dirname "$0")/../cmake/wine-run.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

measure() { # LABEL COMMAND...
    local label=$1
    shift
    /usr/bin/time -f "%M %e %U" -o "$work/time" "$@" >"$work/out" 2>&1 || true
    read -r kib wall user < <(tail -n1 "$work/time")
    printf '%-34s %6d MiB %7.1f s wall %7.1f s user   %s\n' "$label" $((kib / 1024)) "$wall" \
        "$user" "$(grep -m1 stage02 "$work/out" || tail -n1 "$work/out")"
}

for photo in 11544x8658.jpg 12032x9024.jpg 16320x12240.jpg 11544x8658.png8 8160x6120.png16 \
    11544x8658.png16 11544x8658.bmp32; do
    size=${photo%.*}
    folder=$work/$photo
    "$build/tests/maker/write_fixture_folder" "$folder"
    rm "$folder/stage02.jpg"
    extension=${photo##*.}
    picture=$folder/stage02.${extension%%[0-9]*}
    kind=()
    [[ $extension == *[0-9] ]] && kind=("$extension")
    "$build/bench/zeltir_write_photo" "$picture" "${size%x*}" "${size#*x}" "${kind[@]}"
    megabytes=$(($(stat -c %s "$picture") / 1000000))
    measure "Linux, $photo ($megabytes MB)" "$build/app/zeltir-maker" "$folder"
    if [[ -n $windows ]]; then
        rm -f "$folder/zeltir" "$folder/zeltir.exe"
        measure "Wine, $photo ($megabytes MB)" "$run" "$windows/wine-prefix" \
            "$windows/app/zeltir-maker.exe" "Z:${folder//\//\\}"
    fi
done
