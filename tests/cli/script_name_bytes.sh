#!/bin/sh
# curvefit-batch SCRIPT with a byte in SCRIPT's name that is not UTF-8 (0xFF):
# the script is found and run; a missing one is named with the byte escaped.
set -u
runner=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
bad=$(printf 'bad\377name')
printf 'print Edit5\n' >"$folder/$bad.batch"

out=$("$runner" -style fusion "$folder/$bad.batch" 2>&1)
status=$?
if [ "$status" -ne 0 ] || [ "$out" != "Edit5: 1" ]; then
  echo "script named with 0xFF: status $status, output: $out"
  exit 1
fi

err=$("$runner" "$folder/gone$(printf '\377').batch" 2>&1 >/dev/null)
status=$?
expected="curvefit-batch: cannot open $folder/gone\\xFF.batch: No such file or directory"
if [ "$status" -ne 2 ] || [ "$err" != "$expected" ]; then
  echo "missing script named with 0xFF: status $status, standard error: $err"
  echo "expected: $expected"
  exit 1
fi
