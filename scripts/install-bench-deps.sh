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

bash "$(dirname "$0")/install-packages.sh" "${PACKAGES[@]}"
