#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test; builds
# the Debian package and checks it (lintian, desktop-file-validate,
# appstreamcli: scripts/check-package.sh); then builds the suite again with
# AddressSanitizer and UndefinedBehaviorSanitizer (preset "asan", leak checks
# on) and runs it once more; then a short smoke run of each fuzz target (10
# seconds, fixed seed) so that they keep building and their seed corpora,
# which hold every input that once found a fault, keep passing. Longer
# fuzzing: scripts/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default
ctest --preset default
bash scripts/check-package.sh
bash scripts/build.sh asan
ctest --preset asan
FUZZ_SECONDS=10 FUZZ_FLAGS="-seed=1" bash scripts/fuzz.sh
