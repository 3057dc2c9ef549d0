#!/usr/bin/env bash
# Every text the user sees has its English translation, and the translation
# file keeps no text the program no longer has: lupdate, run on a copy of the
# file, would mark the one "unfinished" and the other "vanished".
# Arguments: LUPDATE TS_FILE SOURCE_ROOT -- LUPDATE_OPTIONS... -- SOURCES...
set -euo pipefail
lupdate=$1 ts=$2 root=$3
shift 4
options=()
while [ "$1" != -- ]; do
  [ "$1" = -no-obsolete ] || options+=("$1")
  shift
done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/check.ts"
"$lupdate" -silent -I "$root" "${options[@]}" "$@" -ts "$work/check.ts"
if grep -nE 'type="(unfinished|vanished|obsolete)"' -B2 "$work/check.ts"; then
  echo "FAIL: $(basename "$ts") is not up to date; build the target update_translations and translate" >&2
  exit 1
fi
