#!/usr/bin/env bash
# DIR [CMAKE ARGS...]: configures and builds the program as a user or a
# packager would (Release unless told otherwise, no tests), with the test
# libraries hidden from CMake so that a need for one fails the build, then
# checks that no -Werror reached the compile commands and that the
# compilers warned about nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
rm -rf "$dir"
cmake --preset user-release -B "$dir" --no-warn-unused-cli "$@" >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
cmake --build "$dir" >"$log" 2>&1 || status=$?
grep -v '^\[' "$log" || true
[ "$status" = 0 ] || { echo "FAIL: the build failed" >&2; exit 1; }
[ -x "$dir/app/tarrowby" ] || { echo "FAIL: no program built" >&2; exit 1; }
if grep -q -- '-Werror' "$dir/compile_commands.json"; then
  echo "FAIL: -Werror reached a user's build" >&2
  exit 1
fi
if grep -q 'warning:' "$log"; then
  echo "FAIL: the build warned" >&2
  exit 1
fi
echo "Release build clean: $(grep -c '"command"' "$dir/compile_commands.json") sources, no -Werror, no warnings"
