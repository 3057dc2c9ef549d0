#!/usr/bin/env bash
# BUILD_DIR: names every test of the last ctest run in BUILD_DIR that was
# skipped, with the reason it gave ("SKIP: REASON" from a script, the line
# after "Skipped" from GoogleTest), since ctest's summary names them alone.
set -euo pipefail
log=$1/Testing/Temporary/LastTest.log
[ -f "$log" ] || exit 0
awk '
  /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); name = $0; next }
  /^SKIP: / { sub(/^SKIP: /, ""); reasons[++n] = name ": " $0 }
  after_skipped && NF { reasons[++n] = name ": " $0 }
  { after_skipped = /: Skipped$/ }
  END {
    if (n) print "Skipped tests and why:"
    for (i = 1; i <= n; i++) print "  " reasons[i]
  }' "$log"
