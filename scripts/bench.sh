#!/usr/bin/env bash
# Installs the dependencies, builds the default preset, runs every benchmark
# executable and prints the medians with the speed targets (PASS/MISS).
# Benchmarks are not tests: a missed target still exits 0.
#
#   bash scripts/bench.sh [EXTRA BENCHMARK FLAGS...]
#
# CURVEFIT_BENCH_BUILD_DIR=DIR builds and runs in DIR instead of the default
# preset's folder. The JSON results and each executable's console output are
# left in <build dir>/bench-results/.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "${CURVEFIT_BENCH_BUILD_DIR:-}" ]; then
  build_dir="$CURVEFIT_BENCH_BUILD_DIR"
  bash scripts/install-deps.sh
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build_dir"
else
  build_dir=build
  bash scripts/build.sh default
fi

results="$build_dir/bench-results"
mkdir -p "$results"
rm -f "$results"/*.json "$results"/*.log

# The window benchmarks run on Qt's offscreen platform, display or not.
export QT_QPA_PLATFORM=offscreen

mapfile -t executables < <(find "$build_dir/bench" -maxdepth 1 -type f -executable \
  -name '*bench' | sort)
if [ ${#executables[@]} -eq 0 ]; then
  echo "no benchmark executables in $build_dir/bench" >&2
  exit 1
fi

jsons=()
for exe in "${executables[@]}"; do
  name="$(basename "$exe")"
  echo "running $name ..."
  if ! "$exe" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
      --benchmark_out="$results/$name.json" --benchmark_out_format=json "$@" \
      >"$results/$name.log" 2>&1; then
    echo "  $name exited with an error; see $results/$name.log"
  fi
  if [ -s "$results/$name.json" ]; then jsons+=("$results/$name.json"); fi
done
echo

python3 scripts/bench_report.py "${jsons[@]}"
exit 0
