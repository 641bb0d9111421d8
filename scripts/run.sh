#!/usr/bin/env bash
# Installs what is missing, builds, starts console-sim on 127.0.0.1 and the
# program against it. The program reads ./translations/user.ini from its working
# folder, so it runs in run/ with a settings file that points at the simulator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
PORT="${PORT:-18080}"
MODEL="${MODEL:-K32}"
mkdir -p run/translations run/data run/Data
cat > run/translations/user.ini <<INI
[config]
IP=127.0.0.1
PORT=$PORT
language=1
INI
build/bin/console-sim --port "$PORT" --model "$MODEL" --meters 10 &
SIM=$!
trap 'kill $SIM 2>/dev/null || true' EXIT
sleep 0.5
cd run
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec_cmd=(xvfb-run -a ../build/bin/vantrel)
else
  exec_cmd=(../build/bin/vantrel)
fi
"${exec_cmd[@]}"
