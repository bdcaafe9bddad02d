#!/usr/bin/env bash
# Installs every Debian package needed to build, test, run, screenshot and
# package curvefit.
# The one list that the README, CI and developers all use.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # The translations: lupdate and lrelease, with their CMake files.
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  # Qt's own texts (its dialogs' buttons) in Chinese, loaded when present.
  qt6-translations-l10n
  # The chart: Qt Charts and Qt SVG. Qt Charts' CMake files need Qt OpenGL's,
  # which Debian ships apart from qt6-base-dev.
  qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libeigen3-dev libmpfr-dev
  fonts-wqy-microhei
  python3
  xvfb xauth x11-apps imagemagick
  poppler-utils
  file man-db lintian desktop-file-utils appstream
)

bash "$(dirname "$0")/install-packages.sh" "${PACKAGES[@]}"
