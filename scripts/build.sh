#!/usr/bin/env bash
# Configures and builds into build/ (executables land in build/bin/).
#
#   scripts/build.sh                  everything the tests need
#   scripts/build.sh vantrel ...      only the named targets (and what they need)
#
# One configuration for every command: Release, no benchmarks. A build folder
# that was configured by hand keeps its own build type and options, so no
# command ever flips another's build and rebuilds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVANTREL_BUILD_BENCH=OFF >/dev/null
fi
if [ $# -gt 0 ]; then
  cmake --build build -j"$(nproc)" --target "$@"
else
  cmake --build build -j"$(nproc)"
fi
