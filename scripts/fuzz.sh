#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, leak checks on) and runs each for a bounded
# time, starting from its committed seed corpus in fuzz/corpus/<target>/.
#
#   bash scripts/fuzz.sh [TARGET...]      targets: str_to_float str_to_int
#                                         point_file delimited_text batch_script
#                                         (default: all)
# Environment:
#   FUZZ_SECONDS    run time per target (default 60)
#   FUZZ_BUILD_DIR  build directory (default build-fuzz)
#   FUZZ_FLAGS      more libFuzzer flags, e.g. "-jobs=2 -workers=2"
#
# New inputs go to <build>/fuzz-corpus/<target>/ (the committed seeds stay as
# they are); a crash, hang or leak leaves its input in
# <build>/fuzz-artifacts/<target>/ and makes the script exit with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
build="${FUZZ_BUILD_DIR:-build-fuzz}"
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=(str_to_float str_to_int point_file delimited_text batch_script)
fi
for t in "${targets[@]}"; do
  if [ ! -d "fuzz/corpus/$t" ]; then
    echo "fuzz.sh: no target '$t' (no fuzz/corpus/$t)" >&2
    exit 2
  fi
done

bash scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCURVEFIT_FUZZ=ON -DCURVEFIT_SANITIZE=ON \
  -DCURVEFIT_BUILD_TESTS=OFF -DCURVEFIT_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzzer}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
if [ -f tests/lsan.supp ] && [ -z "${LSAN_OPTIONS:-}" ]; then
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
fi
export QT_QPA_PLATFORM=offscreen

status=0
for t in "${targets[@]}"; do
  work="$build/fuzz-corpus/$t"
  artifacts="$build/fuzz-artifacts/$t"
  log="$build/fuzz-logs/$t.log"
  mkdir -p "$work" "$artifacts" "$(dirname "$log")"
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  echo "== $t: ${seconds}s"
  # shellcheck disable=SC2086
  if "$build/fuzz/${t}_fuzzer" "$work" "fuzz/corpus/$t" "${dict[@]}" \
      -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" ${FUZZ_FLAGS:-} >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$log" | sed 's/^/   /' || true
  else
    status=1
    echo "   FOUND A FAILURE (log: $log, inputs: $artifacts/)"
    grep -E 'ERROR|SUMMARY|property failed|Test unit written' "$log" | head -20 | sed 's/^/   /' || true
  fi
done
exit $status
