#!/usr/bin/env bash
# Installs what the build, the tests, the fuzzers and the run command need on
# Debian 12, only where missing, and nothing the packages merely recommend
# (those bring services such as a modem manager that probes serial adapters).
set -euo pipefail
PKGS=(build-essential cmake qtbase5-dev libqt5serialport5-dev qttools5-dev qttools5-dev-tools
      libbenchmark-dev xvfb xauth x11-apps netpbm fonts-wqy-microhei clang libclang-rt-14-dev)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
