#!/bin/sh
# Builds the state fuzzer with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# in BUILD_DIR and runs it for SECONDS (default 60), seeded with the test product's factory
# presets. Exits non-zero on any crash, leak, sanitizer report or input that hangs.
#   tests/fuzz/run-fuzz.sh BUILD_DIR [SECONDS]
set -eu

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [SECONDS]" >&2
    exit 2
fi
build_dir=$1
seconds=${2:-60}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
clang_c=${CC:-clang-14}
clang_cxx=${CXX:-clang++-14}

cmake -S "$source_dir" -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER="$clang_c" -DCMAKE_CXX_COMPILER="$clang_cxx" \
    -DCMAKE_C_FLAGS="-g -fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="-g -fsanitize=fuzzer-no-link" \
    -DOSKEL_SANITIZE=ON -DOSKEL_FUZZ=ON
cmake --build "$build_dir" --target state_fuzzer -j8

corpus="$build_dir/fuzz/state-corpus"
artifacts="$build_dir/fuzz/artifacts"
mkdir -p "$corpus" "$artifacts"
python3 "$source_dir/tools/presets/generate_presets.py" "$source_dir/tests/testproduct/TestFxPresets.csv" \
    "$build_dir/fuzz/seed-presets.cpp" --states "$corpus"

ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build_dir/tests/fuzz/state_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus"
