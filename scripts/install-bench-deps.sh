#!/usr/bin/env bash
# Installs the Debian packages that only the benchmarks' peer comparison
# needs: numpy and scipy for the system's python3, OpenBLAS as their BLAS,
# and threadpoolctl to report which OpenBLAS kernel ran. scripts/bench.sh
# calls it; building, testing and CI never need these.
set -euo pipefail

PACKAGES=(
  python3 python3-numpy python3-scipy python3-threadpoolctl
  libopenblas0-pthread
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
