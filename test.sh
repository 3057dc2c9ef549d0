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

# run_tests DIR: every test of DIR, then the skipped ones with their reasons,
# whether or not some failed.
run_tests() {
  local status=0
  ctest --test-dir "$1" --output-on-failure || status=$?
  scripts/skipped_tests.sh "$1"
  return "$status"
}
strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=ON)

echo "== core under address and undefined behaviour sanitizers"
reconfigure_build build-asan -DCMAKE_BUILD_TYPE=Debug -DTARROWBY_CORE_ONLY=ON -DTARROWBY_SANITIZE=ON \
  "${strict[@]}"
run_tests build-asan

echo "== fuzzers, ${FUZZ_SECONDS:=15} s each"
CC=clang CXX=clang++ reconfigure_build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARROWBY_CORE_ONLY=ON -DTARROWBY_FUZZ=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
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
reconfigure_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARROWBY_BENCH=ON "${strict[@]}"
run_tests build
