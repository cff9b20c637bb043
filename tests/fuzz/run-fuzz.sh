#!/usr/bin/env bash
# Builds every fuzzer with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# BUILD_DIR, seeds their corpora from the products' factory presets and the other real inputs
# (make-seeds.py), and runs each fuzzer for SECONDS (default 60), JOBS of them at once (default 4).
# The committed inputs in tests/fuzz/corpus/<surface> run first in every fuzzer of that surface.
# Exits non-zero when any fuzzer finds a crash, leak, sanitizer report, violated property or an
# input that hangs; the fuzzers' logs and findings are in BUILD_DIR/fuzzing. The build uses
# OSKEL_BUILD_JOBS jobs (default: every core).
#   tests/fuzz/run-fuzz.sh BUILD_DIR [SECONDS] [JOBS] [FUZZER...]
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [SECONDS] [JOBS] [FUZZER...]" >&2
    exit 2
fi
build_dir=$(mkdir -p "$1" && cd "$1" && pwd)
seconds=${2:-60}
jobs=${3:-4}
shift $(($# < 3 ? $# : 3))
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work="$build_dir/fuzzing"

cmake -S "$source_dir" -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER="${CC:-clang-14}" -DCMAKE_CXX_COMPILER="${CXX:-clang++-14}" \
    -DCMAKE_C_FLAGS="-g -fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="-g -fsanitize=fuzzer-no-link" \
    -DOSKEL_SANITIZE=ON -DOSKEL_FUZZ=ON >/dev/null
cmake --build "$build_dir" --target fuzzers -j "${OSKEL_BUILD_JOBS:-$(nproc)}"

fuzzers=("$@")
if [ ${#fuzzers[@]} -eq 0 ]; then
    mapfile -t fuzzers <"$build_dir/tests/fuzz/fuzzers.txt"
fi

mkdir -p "$work/corpus" "$work/artifacts" "$work/logs" "$work/home" "$work/tmp"
python3 "$source_dir/tests/fuzz/make-seeds.py" "$source_dir" "$work/corpus"

# One fuzzer: new inputs go into its own corpus, the committed inputs of its surface (the name
# without "_fuzzer" and the product) are read as well. The modules' home folders point into the build.
run_one() {
    local fuzzer=$1 surface=$1 product
    for product in "$source_dir"/products/*/; do
        surface=${surface%_$(basename "$product")}
    done
    surface=${surface%_fuzzer}
    local corpus="$work/corpus/$fuzzer" committed="$source_dir/tests/fuzz/corpus/$surface"
    mkdir -p "$corpus" "$work/artifacts/$fuzzer"
    local folders=("$corpus")
    [ -d "$committed" ] && folders+=("$committed")
    if HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" TMPDIR="$work/tmp" \
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS="suppressions=$source_dir/tests/support/lsan-suppressions.txt" \
        "$build_dir/tests/fuzz/$fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -artifact_prefix="$work/artifacts/$fuzzer/" -print_final_stats=1 "${folders[@]}" \
        >"$work/logs/$fuzzer.log" 2>&1; then
        echo "$fuzzer: clean, $(sed -n 's/^stat::number_of_executed_units: *//p' "$work/logs/$fuzzer.log") runs"
    else
        echo "$fuzzer: FAILED, see $work/logs/$fuzzer.log and $work/artifacts/$fuzzer"
        tail -n 30 "$work/logs/$fuzzer.log" >&2
        return 1
    fi
}

status=0
running=0
for fuzzer in "${fuzzers[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || status=1
        running=$((running - 1))
    fi
    run_one "$fuzzer" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || status=1
    running=$((running - 1))
done
exit "$status"
