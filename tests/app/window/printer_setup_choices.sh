#!/usr/bin/env bash
# The printer setup's resolution list on a queue whose driver sets the
# resolution through its print quality (hpcups' OutputMode): each quality
# with the dots it prints at, the queue's own preselected, or the user's.
#   printer_setup_choices.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../../e2e/private_cups.sh"
work=$(mktemp -d)
chmod a+rx "$work"
trap 'stop_private_cups; rm -rf "$work"' EXIT
start_private_cups "$work/cups" hp -m drv:///hpcups.drv/hp-laserjet_1100.ppd 2>/dev/null

# check WHAT EXPECTED: the list is EXPECTED, line for line.
check() {
  "$program" >"$work/choices.txt" 2>"$work/errors.txt" || { cat "$work/errors.txt"; exit 1; }
  diff <(printf "$2") "$work/choices.txt" || { echo "$1: the list differs"; exit 1; }
}
check "the queue's own" '* Normal (600 × 600 dpi)\n  Draft (300 × 300 dpi)\n  Best (600 × 600 dpi)\n'
lpoptions -p hp -o OutputMode=Draft >/dev/null
check "the user's" '  Normal (600 × 600 dpi)\n* Draft (300 × 300 dpi)\n  Best (600 × 600 dpi)\n'
echo "PASS"
