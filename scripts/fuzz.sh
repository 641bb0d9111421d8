#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a fixed number of runs from its
# seed corpus (tests/fuzz/corpus/<target>/). A crash, leak, sanitizer report or
# broken invariant fails the script; the input is kept in <build>/artifacts/.
#
#   scripts/fuzz.sh                  smoke run, RUNS per target (default 20000)
#   scripts/fuzz.sh --long           1,000,000 runs per target
#   RUNS=5000000 scripts/fuzz.sh receive dispatch    chosen targets only
#
# JOBS (default: the number of cores) targets run side by side. New inputs the
# fuzzer finds collect in <build>/corpus/<target>/, which later runs reuse.
# The smoke run uses a fixed SEED (default 1) so CI is repeatable; --long draws
# a new one each time (SEED=0).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${VANTREL_FUZZ_BUILD:-build-fuzz}
RUNS=${RUNS:-}
JOBS=${JOBS:-$(nproc)}
MAX_LEN=${MAX_LEN:-8192}

targets=()
for arg in "$@"; do
  case "$arg" in
    --long) RUNS=${RUNS:-1000000}; SEED=${SEED:-0} ;;
    -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
    *) targets+=("fuzz_${arg#fuzz_}") ;;
  esac
done

[ -x scripts/deps.sh ] && scripts/deps.sh
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_FUZZ=ON \
  -DVANTREL_SANITIZE=ON -DVANTREL_BUILD_GUI=OFF -DVANTREL_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target fuzz-all

RUNS=${RUNS:-20000}
SEED=${SEED:-1}
if [ ${#targets[@]} -eq 0 ]; then
  for src in tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$BUILD/artifacts" "$BUILD/fuzz-logs"

run_one() {
  local t=$1 name=${1#fuzz_}
  local log="$BUILD/fuzz-logs/$t.log"
  mkdir -p "$BUILD/corpus/$name"
  if "$BUILD/bin/$t" -runs="$RUNS" -max_len="$MAX_LEN" -timeout=20 -rss_limit_mb=3072 \
       -seed="$SEED" -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/$name-" \
       "$BUILD/corpus/$name" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
    local done_line execs secs
    done_line=$(grep -E '^Done [0-9]+ runs' "$log" | tail -1)
    execs=$(echo "$done_line" | awk '{print $2}')
    secs=$(echo "$done_line" | awk '{print $5}')
    echo "$name: ${execs:-?} runs in ${secs:-?} s, no crash"
    return 0
  fi
  echo "$name: FAILED (log: $log)"
  grep -E 'invariant broken|ERROR: |runtime error|SUMMARY' -A4 "$log" | head -40 || true
  return 1
}

pids=() names=()
passed=0 failed=0
wait_one() {
  if wait "${pids[0]}"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  pids=("${pids[@]:1}")
}
for t in "${targets[@]}"; do
  [ -x "$BUILD/bin/$t" ] || { echo "$t: no such fuzz target"; failed=$((failed + 1)); continue; }
  run_one "$t" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$JOBS" ]; then wait_one; fi
done
while [ ${#pids[@]} -gt 0 ]; do wait_one; done

echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
