#!/usr/bin/env bash
# Builds the fuzz targets with clang, in their own build folder, and runs them side by side, each
# for a bounded time (ZELTIR_FUZZ_SECONDS, default 60) on one core, over its committed corpus: the
# result file's name and line (tests/fuzz/corpus), the standings tool's reader and outputs
# (tests/fuzz/standings-corpus), and the maker's reader and checks of answers.txt
# (tests/fuzz/answers-corpus), and the hand-written BMP and EXIF readers
# (tests/fuzz/picture-corpus).
# New inputs go to a scratch folder; a finding is saved as build-fuzz/crash-* and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DZELTIR_FUZZ=ON
cmake --build "$build" --target result_input_fuzz standings_input_fuzz answers_input_fuzz \
    picture_input_fuzz

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Every input is written to a file and flushed: on a tmpfs that costs nothing.
if [[ -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi
fuzzers=()
pids=()
for target in result_input_fuzz:corpus standings_input_fuzz:standings-corpus \
    answers_input_fuzz:answers-corpus picture_input_fuzz:picture-corpus; do
    fuzzer=${target%%:*}
    fuzzers+=("$fuzzer")
    mkdir "$scratch/$fuzzer"
    # The fuzzer reports every new input; keep that in a log and show it only on a finding.
    "$build/tests/fuzz/$fuzzer" -max_total_time="${ZELTIR_FUZZ_SECONDS:-60}" \
        -max_len=8192 -timeout=10 -print_final_stats=1 -artifact_prefix="$build/" \
        "$scratch/$fuzzer" "tests/fuzz/${target#*:}" >"$build/$fuzzer.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!fuzzers[@]}"; do
    fuzzer=${fuzzers[$i]}
    if ! wait "${pids[$i]}"; then
        tail -n 60 "$build/$fuzzer.log"
        failed=1
        continue
    fi
    echo "$fuzzer:"
    grep '^stat::' "$build/$fuzzer.log"
done
exit "$failed"
