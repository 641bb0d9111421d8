#!/usr/bin/env bash
# Prints the program's figures: model choice to the painted window per model,
# one K32 meter frame through the dispatcher and the repaint of what is shown,
# and, against console-sim on 127.0.0.1, "Connect" to the completion box per
# model, resident memory while connected, and the CPU of the connected, idle
# program at 10 and 20 meter frames a second. The one-minute load average is
# printed with every figure: on a shared machine, repeat the noisy ones.
#
#   scripts/measure.sh                 everything
#   IDLE=30 scripts/measure.sh idle    only the connected figures, 30 s each
#   scripts/measure.sh window frame    only the benchmarks without the simulator
#
# Builds the benchmarks into build-bench/ (Release, benchmarks on) with
# JOBS (default 3) jobs; the connected runs go under xvfb-run on a 1920x1080
# screen when it is installed (DISPLAY_MODE=offscreen to skip it). Every
# benchmark program starts its own console-sim on a free loopback port and
# writes its settings file pointing at 127.0.0.1 first.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build-bench}"
JOBS="${JOBS:-3}"
IDLE="${IDLE:-20}"
WHAT=("$@")
[ ${#WHAT[@]} -gt 0 ] || WHAT=(window frame connect idle)

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTREL_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$BUILD" -j"$JOBS" --target bench_mainwindow bench_selectview bench_titlestrip bench_dispatch \
  bench_connected console-sim >/dev/null
BIN="$BUILD/bin"

load() { cut -d' ' -f1-3 /proc/loadavg; }
run() {  # prints the benchmark lines of one program run and the load around it
  local before after out
  before=$(load)
  out=$("$@" 2>/dev/null | grep -E '^BM_' || true)
  after=$(load)
  printf '%s\n    load average before: %s, after: %s\n' "$out" "$before" "$after"
}

connected() {  # one benchmark of bench_connected per process: no model's memory counts for the next
  if [ "${DISPLAY_MODE:-xvfb}" != offscreen ] && command -v xvfb-run >/dev/null; then
    run env QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
      "$BIN/bench_connected" --idle="$IDLE" --benchmark_filter="$1"
  else
    run env QT_QPA_PLATFORM=offscreen "$BIN/bench_connected" --idle="$IDLE" --benchmark_filter="$1"
  fi
}

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
for w in "${WHAT[@]}"; do
  case "$w" in
  window)
    echo "== Model choice to the main window painted, every page built (target 0.3 s)"
    run "$BIN/bench_mainwindow"
    ;;
  frame)
    echo "== One K32 meter frame: dispatcher, title strip and overview repainted (target 1 ms)"
    run "$BIN/bench_selectview" --benchmark_filter='MeterFrame'
    echo "   its parts: the title strip alone, the dispatcher alone"
    run "$BIN/bench_titlestrip" --benchmark_filter='EveryLevel'
    run "$BIN/bench_dispatch"
    ;;
  connect)
    echo "== Connect to \"数据更新完成!\" against console-sim (units A and B, player, 10 meter frames/s)"
    for m in 0 1 2; do connected "BM_ConnectToCompletion/$m/"; done
    ;;
  idle)
    echo "== Connected and idle on the overview for ${IDLE} s: share of one core, resident memory"
    echo "   (targets: 3 % at 20 meter frames/s, 150 MB)"
    for a in 0/0 0/10 0/20 1/20 2/20; do connected "BM_ConnectedIdle/$a/"; done
    ;;
  *)
    echo "unknown figure '$w' (window, frame, connect, idle)" >&2
    exit 2
    ;;
  esac
done
