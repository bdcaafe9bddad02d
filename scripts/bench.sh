#!/usr/bin/env bash
# Installs the dependencies, builds the default preset, runs every benchmark
# executable, then times the peers (scipy's CubicSpline, numpy's polyfit) on
# the same points, and prints the medians with the speed targets and the
# ratios to the peers (PASS/MISS). Benchmarks are not tests: a missed target
# still exits 0.
#
#   bash scripts/bench.sh [EXTRA BENCHMARK FLAGS...]
#
# CURVEFIT_BENCH_BUILD_DIR=DIR builds and runs in DIR instead of the default
# preset's folder. The JSON results and each executable's console output are
# left in <build dir>/bench-results/. The peers' packages come from
# scripts/install-bench-deps.sh; without them the comparison is left out.
set -euo pipefail
cd "$(dirname "$0")/.."

peers_ready=1
if ! bash scripts/install-bench-deps.sh; then
  echo "the peers' packages could not be installed: no peer comparison" >&2
  peers_ready=0
fi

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

# The peers run with Debian's python3 (their packages belong to it). Some
# machines set OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE for older OpenBLAS
# builds; they would slow a current one, so they are unset for this command
# alone.
peers=()
if [ "$peers_ready" -eq 1 ]; then
  echo "running the peer comparison ..."
  rm -f "$results/peers.json"
  if "$build_dir/bench/curvefit_bench_points" "$results" \
      && env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE /usr/bin/python3 scripts/bench_peers.py \
        "$results" "$results/peers.json" >"$results/peers.log" 2>&1; then
    peers=(--peers "$results/peers.json")
  else
    echo "  the peer comparison failed; see $results/peers.log"
  fi
fi
echo

python3 scripts/bench_report.py "${peers[@]}" "${jsons[@]}"
exit 0
