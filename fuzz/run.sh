#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each one for SECONDS (default 60) over its seed corpus.
#   fuzz/run.sh [SECONDS] [TARGET ...]        e.g. fuzz/run.sh 600, fuzz/run.sh 30 formula
# Targets: formula typed_matrix compound_list rtf_reader cli_options computation.
# BUILD_DIR (default build-fuzz) is the build folder. Inputs that found new
# coverage collect in BUILD_DIR/fuzz-corpus/TARGET (the seeds in
# fuzz/corpus/TARGET stay as they are), findings in BUILD_DIR/fuzz-findings,
# each run's log in BUILD_DIR/fuzz-logs. Exit code 1 when any target found a
# crash, a sanitizer report, a failed check, a hang or a leak. ZV_FUZZ_JOBS=2
# runs two targets at a time.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(formula typed_matrix compound_list rtf_reader cli_options computation)
BUILD_DIR=${BUILD_DIR:-build-fuzz}
CXX_FOR_FUZZ=${CXX_FOR_FUZZ:-clang++-14}

if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    # A folder of its own needs neither the desktop program nor the tests.
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$CXX_FOR_FUZZ" \
        -DZV_BUILD_FUZZ=ON -DZV_BUILD_GUI=OFF -DZV_BUILD_TESTS=OFF
else
    cmake -S . -B "$BUILD_DIR" -DZV_BUILD_FUZZ=ON > /dev/null
fi
cmake --build "$BUILD_DIR" -j"$(nproc)" --target "${targets[@]/%/_fuzz}"

mkdir -p "$BUILD_DIR/fuzz-findings" "$BUILD_DIR/fuzz-logs"

# Runs one target; its exit code says whether it found something.
run_target() {
    local target=$1
    local work="$BUILD_DIR/fuzz-corpus/$target"
    mkdir -p "$work"
    local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                   -artifact_prefix="$BUILD_DIR/fuzz-findings/$target-")
    [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
    "$BUILD_DIR/fuzz/${target}_fuzz" "${options[@]}" "$work" "fuzz/corpus/$target" > "$BUILD_DIR/fuzz-logs/$target.log" 2>&1
}

report() {
    local target=$1 code=$2
    local log="$BUILD_DIR/fuzz-logs/$target.log"
    if [ "$code" -eq 0 ]; then
        local runs coverage
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        coverage=$(grep -E '^#[0-9]+[[:space:]]+(DONE|INITED)' "$log" | tail -n1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' || true)
        echo "fuzz $target: ${seconds} s, $runs runs, $coverage, no finding"
    else
        echo "fuzz $target: FINDING (log $log, input in $BUILD_DIR/fuzz-findings/)"
        grep -E -A25 'ERROR: |runtime error|fuzz check failed|deadly signal' "$log" | head -n 60 || tail -n 40 "$log"
    fi
}

# ZV_FUZZ_JOBS targets run side by side (default 1).
jobs=${ZV_FUZZ_JOBS:-1}
failed=()
for ((first = 0; first < ${#targets[@]}; first += jobs)); do
    batch=("${targets[@]:first:jobs}")
    pids=()
    for target in "${batch[@]}"; do
        run_target "$target" &
        pids+=($!)
    done
    for i in "${!batch[@]}"; do
        code=0
        wait "${pids[$i]}" || code=$?
        report "${batch[$i]}" "$code"
        [ "$code" -ne 0 ] && failed+=("${batch[$i]}")
    done
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: findings in ${failed[*]}"
    exit 1
fi
