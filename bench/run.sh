#!/usr/bin/env bash
# Measures the command-line program against the disk it writes to, then runs
# the benchmarks, and ends with one table of every case, ratio and target.
#
#   bench/run.sh            every case (needs about 7 GB free beside the output)
#   bench/run.sh --quick    without the 5.97 GB case (four compounds at degree 27 with -r)
#
# Each case runs REPEAT times (default 3), each time followed by its dd, and
# the shortest times are shown, the largest peak: the machine is shared and
# noisy, and the shortest time is the one least disturbed.
# BUILD_DIR (default build-bench) is the Release build it makes; OUT_DIR
# (default $BUILD_DIR/bench-out) is where the results files and the dd files
# go, each deleted right after it was measured. Times are wall-clock seconds
# (and the CPU seconds, user + system, of the same run), peak memory is the
# maximum resident set of /usr/bin/time -v, and "dd" is `dd conv=fsync` of the
# same number of bytes into the same folder, run just after the case: on a
# shared machine only these ratios mean something.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
quick=0
[ "${1:-}" = "--quick" ] && quick=1

source tools/ensure_packages.sh
ensure_packages time

build=${BUILD_DIR:-build-bench}
repeat=${REPEAT:-3}
out=${OUT_DIR:-$build/bench-out}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_GUI=ON -DZV_BUILD_TESTS=OFF \
    -DZV_BUILD_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j2 --target zirivorividerad-cli zirivorividerad_pdf zv_bench zv_view_bench >/dev/null
cli=$build/src/cli/zirivorividerad-cli
mkdir -p "$out"
rm -f "$out"/*

rows=()   # one formatted table row per case

# Seconds since the epoch with microseconds.
now() { echo "${EPOCHREALTIME/,/.}"; }
calc() { awk "BEGIN { printf \"%.${2:-2}f\", $1 }"; }

# dd of exactly $1 bytes into the output folder, flushed to the disk; prints its seconds.
time_dd() {
    local bytes=$1 start end
    start=$(now)
    dd if=/dev/zero of="$out/dd.bin" bs=1M count="$bytes" iflag=count_bytes conv=fsync status=none
    end=$(now)
    rm -f "$out/dd.bin"
    calc "$end - $start" 3
}

# run_once STDOUT ARG...: one run of the command line; prints "wall cpu peak bytes".
run_once() {
    local stdout=$1; shift
    local sink=/dev/null
    [ "$stdout" = file ] && sink=$out/stdout.txt
    local start end bytes=0
    start=$(now)
    /usr/bin/time -v -o "$out/time.txt" "$cli" "$@" >"$sink"
    end=$(now)
    for f in "$out"/results.txt "$out"/stdout.txt; do
        [ -f "$f" ] && bytes=$((bytes + $(stat -c %s "$f")))
    done
    rm -f "$out"/results.txt "$out"/stdout.txt
    echo "$(calc "$end - $start" 3)" \
        "$(awk -F': ' '/User time|System time/ { s += $2 } END { printf "%.2f", s }' "$out/time.txt")" \
        "$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$out/time.txt")" \
        "$bytes"
    rm -f "$out/time.txt"
}

min() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a + 0 < b + 0) ? a : b }'; }
max() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a + 0 > b + 0) ? a : b }'; }

# run_case NAME TARGET STDOUT ARG...: the case REPEAT times, each run followed
# by a dd of as many bytes; STDOUT is "null" or "file".
run_case() {
    local name=$1 target=$2 stdout=$3; shift 3
    local wall="" cpu="" peak="" bytes=0 dd="-" ratio="-" w c p b d
    for ((i = 0; i < repeat; ++i)); do
        read -r w c p b < <(run_once "$stdout" "$@")
        [ -n "${b:-}" ] || { echo "$name: the command line failed" >&2; exit 1; }
        wall=$(min "$w" "$wall"); cpu=$(min "$c" "$cpu"); peak=$(max "$p" "$peak"); bytes=$b
        if [ "$bytes" -gt 0 ]; then
            d=$(time_dd "$bytes")
            if [ "$dd" = "-" ]; then dd=$d; else dd=$(min "$d" "$dd"); fi
        fi
    done
    [ "$dd" != "-" ] && ratio=$(calc "$wall / $dd")
    local verdict
    verdict=$(check "$target" "$wall" "$peak" "$ratio")
    rows+=("$(printf '%-34s %9s %7s %9s %15s %9s %7s  %-20s %s' "$name" "$wall" "$cpu" "$peak" "$bytes" "$dd" "$ratio" "$target" "$verdict")")
    echo "${rows[-1]}"
}

# check TARGET WALL PEAK RATIO: "ok", "MISSED" or "" for a case without target.
# Targets: "ratio<=X,peak<Y" or "wall<X,peak<Y".
check() {
    local target=$1 wall=$2 peak=$3 ratio=$4 ok=1
    [ "$target" = "-" ] && { echo ""; return; }
    IFS=',' read -ra parts <<<"$target"
    for part in "${parts[@]}"; do
        case $part in
            ratio\<=*) awk "BEGIN { exit !($ratio <= ${part#ratio<=}) }" || ok=0 ;;
            peak\<*) awk "BEGIN { exit !($peak < ${part#peak<}) }" || ok=0 ;;
            wall\<*) awk "BEGIN { exit !($wall < ${part#wall<}) }" || ok=0 ;;
        esac
    done
    [ $ok = 1 ] && echo ok || echo MISSED
}

header=$(printf '%-34s %9s %7s %9s %15s %9s %7s  %-20s %s' case "wall s" "cpu s" "peak MB" "bytes" "dd s" "ratio" target "")
echo "load before: $(uptime); each case $repeat times, shortest times shown"
echo "$header"
twenty=bench/cases/twenty_compounds.txt
four=bench/cases/four_compounds.txt
run_case "twenty, p=2, -r -q" - null -q -p 2 -c "$twenty" -r "$out/results.txt"
run_case "twenty, p=3, -r -q" - null -q -p 3 -c "$twenty" -r "$out/results.txt"
run_case "twenty, p=4, -r -q" "ratio<=1.5,peak<64" null -q -p 4 -c "$twenty" -r "$out/results.txt"
run_case "twenty, p=4, -r and stdout to file" - file -p 4 -c "$twenty" -r "$out/results.txt"
run_case "four, p=27, -q, no files" "wall<0.5,peak<64" null -q -p 27 -c "$four"
if [ $quick = 0 ]; then
    free_kb=$(df -Pk "$out" | awk 'NR == 2 { print $4 }')
    if [ "$free_kb" -gt $((7 * 1024 * 1024)) ]; then
        run_case "four, p=27, -r -q" "ratio<=1.5,peak<64" null -q -p 27 -c "$four" -r "$out/results.txt"
    else
        rows+=("four, p=27, -r -q: skipped, less than 7 GB free in $out")
        echo "${rows[-1]}"
    fi
fi

# The equation files of the largest equation beside its computation alone:
# each run follows a run of the computation alone, so that both meet the same
# load, and the ratios of the shortest times are shown. The target is on the
# CPU ratio: on a shared machine a run of seconds waits for the processor far
# longer than one of a tenth.
equation_rows=()
alone_best_wall=""
alone_best_cpu=""
equation_header=$(printf '%-34s %9s %7s %9s %15s %10s %9s  %-20s %s' case "wall s" "cpu s" "peak MB" "bytes" \
    "x comp wall" "x comp cpu" target "")
alone=(-q -p 27 -c "$four")
# run_beside NAME TARGET ARG...: the computation with ARG (writing $out/equation.out) beside the computation alone.
run_beside() {
    local name=$1 target=$2; shift 2
    local alone_wall="" alone_cpu="" wall="" cpu="" peak="" bytes=0 w c p b
    for ((i = 0; i < repeat; ++i)); do
        read -r w c p b < <(run_once null "${alone[@]}")
        alone_wall=$(min "$w" "$alone_wall"); alone_cpu=$(min "$c" "$alone_cpu")
        alone_best_wall=$(min "$w" "$alone_best_wall"); alone_best_cpu=$(min "$c" "$alone_best_cpu")
        read -r w c p b < <(run_once null "${alone[@]}" "$@")
        wall=$(min "$w" "$wall"); cpu=$(min "$c" "$cpu"); peak=$(max "$p" "$peak")
        bytes=$(stat -c %s "$out/equation.out")
        rm -f "$out/equation.out"
    done
    local wall_ratio cpu_ratio verdict
    wall_ratio=$(calc "$wall / $alone_wall" 1)
    cpu_ratio=$(awk -v c="$cpu" -v a="$alone_cpu" 'BEGIN { if (a > 0) printf "%.1f", c / a; else print "-" }')
    verdict=$(check "$target" "$wall" "$peak" "$cpu_ratio")
    equation_rows+=("$(printf '%-34s %9s %7s %9s %15s %10s %9s  %-20s %s' "$name" "$wall" "$cpu" "$peak" "$bytes" \
        "$wall_ratio" "$cpu_ratio" "$target" "$verdict")")
    echo "${equation_rows[-1]}"
}
echo
echo "Equation files of four compounds at p=27, each beside the computation alone:"
echo "$equation_header"
run_beside "four, p=27, --pdf" "ratio<=10,peak<128" --pdf "$out/equation.out"
run_beside "four, p=27, -e (RTF)" "ratio<=3" -e "$out/equation.out"
run_beside "four, p=27, --latex" "ratio<=3" --latex "$out/equation.out"
run_beside "four, p=27, --html" "ratio<=3" --html "$out/equation.out"
echo "load after: $(uptime)"

# The benchmarks: Google Benchmark's own table, then the ratios of their CPU
# times (on a shared machine the wall-clock times mostly show the load).
"$build/bench/zv_bench" --benchmark_out="$out/bench.csv" --benchmark_out_format=csv
"$build/bench/zv_view_bench" --benchmark_out="$out/view_bench.csv" --benchmark_out_format=csv
bench_rows=$(awk -F',' '
    function ms(t, unit) { return unit == "ns" ? t / 1e6 : unit == "us" ? t / 1e3 : unit == "s" ? t * 1e3 : t }
    function variant(name) { return substr(name, index(name, "/") + 1) }
    # A benchmark against its limit in ms, judged on measured: its CPU time, or its wall time where the user waits.
    function timed(label, name, measured, limit) {
        printf "%-34s %9.3f ms cpu (%.3f ms wall)  target < %d ms: %s\n", label, time[name], wall[name], limit,
            (measured < limit ? "ok" : "MISSED")
    }
    /^"BM_/ { gsub(/"/, "", $1); time[$1] = ms($4, $5); wall[$1] = ms($3, $5) }
    END {
        for (name in time) {
            if (name ~ /^BM_ClassesAndPairsOnDemand\//) {
                n = substr(name, index(name, "/") + 1)
                full = time["BM_ClassesAndPairsFullMatrix/" n]
                if (full > 0)
                    printf "%-34s %9.3f ms cpu, N x N %9.3f ms cpu, %7.1f x faster  %s\n", "classes and pairs, N = " n, time[name], full,
                        full / time[name], (n == 3003 ? (full / time[name] >= 20 ? "target >= 20 x: ok" : "target >= 20 x: MISSED") : "")
            }
            if (name == "BM_EquationViewShow") timed("equation view shows p=27", name, wall[name], 500)
            if (name ~ /^BM_EquationViewVisiblePart\//) timed("equation view paints " variant(name), name, time[name], 16)
            if (name == "BM_EquationLineBreaking") timed("equation lines broken anew", name, time[name], 100)
            if (name ~ /^BM_ResultsViewWindow\//) timed("results view window " variant(name), name, time[name], 5)
        }
    }' "$out/bench.csv" "$out/view_bench.csv" | sort)
rm -f "$out/bench.csv" "$out/view_bench.csv"

echo
echo "== Summary ($(nproc) cores; load: $(cut -d' ' -f1-3 /proc/loadavg)) =="
echo "$header"
printf '%s\n' "${rows[@]}"
echo
echo "$equation_header"
printf '%-34s %9s %7s\n' "computation alone (-q, no files)" "$alone_best_wall" "$alone_best_cpu"
printf '%s\n' "${equation_rows[@]}"
echo
printf '%s\n' "$bench_rows"
