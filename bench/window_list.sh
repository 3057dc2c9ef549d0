#!/usr/bin/env bash
# The window with a long list: bench_window on lists of Code 128 codes on the
# 3 x 8 sheet of pdf_vs_peers.sh, wall time and peak memory from
# /usr/bin/time -v. With BASELINE set to another bench_window binary, that
# one runs on the same list too, side by side.
#
#   [BASELINE=BINARY] bench/window_list.sh [BUILD_DIR] [COUNTS...]
#   (default: build 100000 1000000)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(100000 1000000)
bench="$root/$build/bench/bench_window"
[ -x "$bench" ] || { echo "no $bench; build it first" >&2; exit 1; }
baseline=${BASELINE:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The no-printer page (1000 x 1500 dots at 254 dpi), so that the figures do
# not depend on the printers of the machine.
export CUPS_SERVER="$work/no-printer.sock"
export QT_QPA_PLATFORM=offscreen
mkdir "$work/ours" "$work/base"
cp "$root/bench/sheet_3x8.ini" "$work/ours/APP.INI"
cp "$work/ours/APP.INI" "$work/base/"

# measure NAME COMMAND...: runs it once, prints "seconds megabytes steps".
measure() {
  local log="$work/$1.time"
  shift
  local steps
  steps=$(/usr/bin/time -v "$@" 2>"$log")
  local wall rss
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0;
    for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s }' "$log")
  rss=$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$log")
  echo "$wall $rss $steps"
}

for count in "${counts[@]}"; do
  awk -v n="$count" 'BEGIN { for (i = 1; i <= n; i++) printf "TB%06d\r\n", i }' >"$work/codes.txt"
  echo "== $count codes"
  if [ -n "$baseline" ]; then
    echo "baseline: $(measure base "$baseline" "$work/base" "$work/codes.txt") (s, MB, steps)"
  fi
  echo "ours:     $(measure ours "$bench" "$work/ours" "$work/codes.txt") (s, MB, steps)"
done
