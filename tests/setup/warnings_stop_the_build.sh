#!/usr/bin/env bash
# BUILD_DIR: in a build configured as ./test.sh configures it, one new
# warning stops the build, reported as an error.
set -uo pipefail
output=$(cmake --build "$1" --target warning_canary 2>&1)
if [ $? -eq 0 ]; then
  echo "FAIL: a warning did not stop the build" >&2
  exit 1
fi
grep -Eq "unused variable.*-Werror" <<<"$output" || {
  echo "FAIL: the build stopped, but not on the warning: $output" >&2
  exit 1
}
echo PASS
