#!/usr/bin/env bash
# Installs what is missing, builds the program and the console simulator (only
# those), starts console-sim on 127.0.0.1 and the program against it. The
# program reads ./translations/user.ini from its working folder, so it runs in
# run/ with a settings file that points at the simulator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh vantrel console-sim
PORT="${PORT:-18080}"
MODEL="${MODEL:-K32}"
mkdir -p run/translations run/data run/Data
cat > run/translations/user.ini <<INI
[config]
IP=127.0.0.1
PORT=$PORT
language=1
INI
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
build/bin/console-sim --port "$PORT" --model "$MODEL" --units A,B --player --meters 10 &
pids+=($!)
sleep 0.5
cd run
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ../build/bin/vantrel
fi

# No display: a virtual one, and a picture of it every few seconds. Without a
# session's runtime folder Qt would warn at every start: give it a private one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$(pwd)/xdg-runtime"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi
for n in $(seq 90 120); do [ -e "/tmp/.X11-unix/X$n" ] || break; done
Xvfb ":$n" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
export DISPLAY=":$n"
echo "No display here: the window runs on a virtual display ($DISPLAY); $(pwd)/screen.png shows it" \
     "(renewed every 5 s). On a desktop, run scripts/run.sh there to use the window."
(
  while sleep 5; do
    xwd -root -silent 2>/dev/null | xwdtopnm 2>/dev/null | pnmtopng >screen.png.tmp 2>/dev/null \
      && mv screen.png.tmp screen.png
  done
) &
pids+=($!)
../build/bin/vantrel
