#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest (headless).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# Release without debug info and without the benchmarks keeps the CI build short.
scripts/build.sh -DCMAKE_BUILD_TYPE=Release -DVANTREL_BUILD_BENCH=OFF
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)"
