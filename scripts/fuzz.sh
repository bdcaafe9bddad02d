#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, leak checks on) and runs each for a bounded
# time, starting from its corpus in the repository, fuzz/corpus/<target>/.
#
#   bash scripts/fuzz.sh [--keep] [DURATION] [TARGET...]
#
#   DURATION   run time per target: 90 or 90s (seconds), 10m, 1h
#              (default: FUZZ_SECONDS, else 60 seconds)
#   TARGET     str_to_float str_to_int point_file delimited_text batch_script
#              (default: all)
#   --keep     after the run, merge into fuzz/corpus/<target>/ every new input
#              that reaches a branch the corpus did not (libFuzzer's -merge=1,
#              counting branches only, not how often they run, so that the
#              corpus stays small), so that the next run, and everyone's,
#              starts from there; commit the new files with the change that
#              brought them
# Environment:
#   FUZZ_SECONDS    run time per target when no DURATION is given
#   FUZZ_BUILD_DIR  build directory (default build-fuzz)
#   FUZZ_FLAGS      more libFuzzer flags, e.g. "-seed=1" or "-jobs=2 -workers=2"
#
# New inputs of a run go to <build>/fuzz-corpus/<target>/; without --keep the
# repository stays as it is. A crash, hang or leak leaves its input in
# <build>/fuzz-artifacts/<target>/ and makes the script exit with status 1;
# such an input belongs in the corpus (and a test), once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
  exit 0
}

# Seconds of a duration: "90", "90s", "10m", "1h".
seconds_of() {
  [[ "$1" =~ ^([0-9]+)([smh]?)$ ]] || return 1
  local n=$((10#${BASH_REMATCH[1]}))
  case "${BASH_REMATCH[2]}" in
    h) echo $((n * 3600)) ;;
    m) echo $((n * 60)) ;;
    *) echo "$n" ;;
  esac
}

keep=0
seconds="${FUZZ_SECONDS:-60}"
targets=()
for arg in "$@"; do
  case "$arg" in
    --keep) keep=1 ;;
    -h | --help) usage ;;
    [0-9]*)
      seconds=$(seconds_of "$arg") || { echo "fuzz.sh: '$arg' is no duration (90, 90s, 10m, 1h)" >&2; exit 2; }
      ;;
    *) targets+=("$arg") ;;
  esac
done
if [ "${#targets[@]}" -eq 0 ]; then
  targets=(str_to_float str_to_int point_file delimited_text batch_script)
fi
for t in "${targets[@]}"; do
  if [ ! -d "fuzz/corpus/$t" ]; then
    echo "fuzz.sh: no target '$t' (no fuzz/corpus/$t)" >&2
    exit 2
  fi
done

build="${FUZZ_BUILD_DIR:-build-fuzz}"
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

# libFuzzer flags of one target.
target_flags() {
  case "$1" in
    # Qt's caches in the one window (fonts, glyphs, key bindings, deferred
    # deletions) grow in one input and shrink in a later one, so about half
    # the inputs end holding more blocks than they began with; libFuzzer would
    # run each again and scan the whole heap, a quarter of the run's time.
    # Leaks are still caught: LeakSanitizer checks the heap when the run ends,
    # fails it and shows each leaked block's allocation stack.
    batch_script) echo "-detect_leaks=0" ;;
  esac
}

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
      -artifact_prefix="$artifacts/" $(target_flags "$t") ${FUZZ_FLAGS:-} >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^stat::average_exec_per_sec|^stat::new_units_added' "$log" \
      | sed 's/^/   /' || true
  else
    status=1
    echo "   FOUND A FAILURE (log: $log, inputs: $artifacts/)"
    grep -E 'ERROR|SUMMARY|property failed|Test unit written' "$log" | head -20 | sed 's/^/   /' || true
  fi
  if [ "$keep" -eq 1 ]; then
    before=$(find "fuzz/corpus/$t" -type f | wc -l)
    "$build/fuzz/${t}_fuzzer" -merge=1 -use_counters=0 "fuzz/corpus/$t" "$work" \
      >"$build/fuzz-logs/$t.merge.log" 2>&1
    after=$(find "fuzz/corpus/$t" -type f | wc -l)
    echo "   corpus: $before -> $after inputs in fuzz/corpus/$t"
  fi
done
exit $status
