#!/usr/bin/env bash
# Builds the core library and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (no GUI, no benchmarks) and runs the core tests.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${VANTREL_ASAN_BUILD:-build-asan}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_SANITIZE=ON \
      -DVANTREL_BUILD_GUI=OFF -DVANTREL_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$BUILD"
ctest -R tst_core_ --output-on-failure -j"$(nproc)"
