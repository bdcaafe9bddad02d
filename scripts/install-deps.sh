#!/usr/bin/env bash
# Installs every Debian package needed to build, test, run, screenshot and
# package curvefit.
# The one list that the README, CI and developers all use.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libeigen3-dev
  fonts-wqy-microhei
  python3
  xvfb xauth x11-apps imagemagick
  file man-db lintian desktop-file-utils appstream
)

bash "$(dirname "$0")/install-packages.sh" "${PACKAGES[@]}"
