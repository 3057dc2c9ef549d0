#!/usr/bin/env bash
# Builds and runs every test: the core under sanitizers, the fuzzers for a
# short bounded time, a user's Release build of the program alone, then the
# whole suite (core, output, window, end to end). Every warning is an error
# here, and only here.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages "${TARROWBY_BUILD_PACKAGES[@]}" "${TARROWBY_TEST_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen

# run_tests PRESET DIR: the preset's tests, then the skipped ones with their
# reasons, whether or not some failed.
run_tests() {
  local status=0
  ctest --preset "$1" || status=$?
  scripts/skipped_tests.sh "$2"
  return "$status"
}

# Each build is a preset of CMakePresets.json.
echo "== core under address and undefined behaviour sanitizers"
preset_build asan-core
run_tests asan-core build-asan

echo "== fuzzers, ${FUZZ_SECONDS:=15} s each"
preset_build fuzz
for fuzzer in build-fuzz/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus=$(mktemp -d)
  if [ -d "fuzz/corpus/$name" ]; then cp -r "fuzz/corpus/$name/." "$corpus/"; fi
  echo "-- $name"
  "$fuzzer" -max_total_time="$FUZZ_SECONDS" -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
  rm -rf "$corpus"
done

echo "== a user's Release build: the program alone, no test library, no -Werror"
scripts/user_build.sh build-release

echo "== all tests"
preset_build all
run_tests all build
