#!/usr/bin/env bash
# The default printer's page read from libcups alone against the reading
# through a QPrinter, in a private scheduler with one queue (the Generic
# PostScript PPD): the reading itself as each program measures it, and
# whole runs (start to exit), the mean of RUNS.
#
#   bench/queue_page.sh [BUILD_DIR] [RUNS]   (default: build 30)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
runs=${2:-30}
cups="$root/$build/bench/bench_queue_page"
qprinter="$root/$build/bench/bench_queue_page_qprinter"
for program in "$cups" "$qprinter"; do
  [ -x "$program" ] || { echo "no $program; build it first" >&2; exit 1; }
done
source "$root/tests/e2e/private_cups.sh"

work=$(mktemp -d)
chmod 0755 "$work"
trap 'stop_private_cups; rm -rf "$work"' EXIT
export HOME="$work/home" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
/usr/lib/cups/driver/foomatic-db-compressed-ppds cat \
  foomatic-db-compressed-ppds:0/ppd/foomatic-ppd/Generic-PostScript_Printer-Postscript.ppd \
  >"$work/generic-ps.ppd"
start_private_cups "$work/cups" bench -P "$work/generic-ps.ppd" 2>/dev/null

for program in "$cups" "$qprinter"; do
  for run in $(seq "$runs"); do "$program" 2>/dev/null; done |
    awk '{ sum += $2; if (min == "" || $2 < min) min = $2 } END {
      printf "%s reading: mean %.2f ms, best %.2f ms over %d runs\n", $1, sum / NR, min, NR }'
done
for program in "$cups" "$qprinter"; do
  start=$(date +%s%N)
  for run in $(seq "$runs"); do "$program" >/dev/null 2>&1; done
  echo "$(basename "$program"), whole runs: mean $(((($(date +%s%N) - start) / runs) / 1000)) µs"
done
