#!/bin/sh
# validate.sh [--silent | --silent-stderr] TOOL ARGS...
# Runs a validator. Fails when it exits non-zero; with --silent when it
# prints anything at all; with --silent-stderr when it prints anything on
# standard error (its standard output is dropped). A validator that is not
# installed makes the test skipped (status 77), never passed;
# scripts/install-deps.sh installs them.
silent=no
case "$1" in
  --silent) silent=yes; shift ;;
  --silent-stderr) silent=stderr; shift ;;
esac
tool="$1"
shift
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "$tool is not installed (scripts/install-deps.sh installs it): skipped"
  exit 77
fi
if [ $silent = stderr ]; then
  output="$("$tool" "$@" 2>&1 >/dev/null)"
else
  output="$("$tool" "$@" 2>&1)"
fi
status=$?
printf '%s\n' "$output"
if [ $status -ne 0 ]; then
  echo "$tool exited with status $status"
  exit 1
fi
if [ $silent != no ] && [ -n "$output" ]; then
  echo "$tool printed the above"
  exit 1
fi
exit 0
