#!/usr/bin/env bash
# Checks the sources' format, builds the web viewer (scripts/web.sh, which keeps
# its WebAssembly zlib and libpng in build-web between runs) and Tarnwick with
# warnings as errors and runs every test, the web viewer's in Chromium among
# them, then builds the libraries once more under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs their tests again. Exits non-zero on any
# failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

# Every tracked C++ file as clang-format (the repository's .clang-format) lays it out.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

scripts/web.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DTARNWICK_SANITIZE=ON -DTARNWICK_WERROR=ON -DTARNWICK_BUILD_GUI=OFF -DTARNWICK_BUILD_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
