#!/usr/bin/env bash
# Very long lines: wall time and peak memory (from /usr/bin/time) of whole
# `tarrowby LIST /pdf` runs on the no-printer page, for one or more builds
# side by side.
#
# - a list of a single code of LENGTH digits, in Code 128 and in Code 39:
#   the page shows a few hundred bars of the symbol and a few dozen
#   characters of its text; what it costs beyond that is the price of the
#   line's length;
# - the same with LENGTH Chinese numerals (Code 128 cannot encode them: the
#   block shows the text alone);
# - a left decoration of LENGTH digits, and of LENGTH Chinese numerals, on a
#   list of 40 short codes: every block on the page writes its own long line;
# - "none": the 40 codes without a decoration, the floor the others stand on.
#
#   bench/long_line.sh [-b BUILD_DIR]... [-d] [LENGTHS...]
#       (default: -b build, length 1000000; 50 MB is 52428800; -d runs the
#       decoration rows alone; a run longer than $LIMIT seconds, default
#       600, is stopped and shown as ">LIMIT")
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
builds=()
while [ $# -gt 0 ] && [ "$1" = -b ]; do
  builds+=("$2")
  shift 2
done
[ ${#builds[@]} -gt 0 ] || builds=(build)
decorations_only=false
if [ $# -gt 0 ] && [ "$1" = -d ]; then
  decorations_only=true
  shift
fi
lengths=("$@")
[ ${#lengths[@]} -gt 0 ] || lengths=(1000000)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for build in "${builds[@]}"; do
  tarrowby="$root/$build/app/tarrowby"
  [ -x "$tarrowby" ] || { echo "no $tarrowby; build it first" >&2; exit 1; }
  mkdir -p "$work/$build"
  cp "$tarrowby" "$work/$build/"
done
export CUPS_SERVER="$work/no-printer.sock"
unset DISPLAY WAYLAND_DISPLAY

# digits|numerals LENGTH: one line of that many characters, no line break.
line() {
  awk -v kind="$1" -v n="$2" 'BEGIN {
    split("〇 一 二 三 四 五 六 七 八 九", numeral, " ");
    for (i = 0; i < n; i++) printf "%s", kind == "digits" ? i % 10 : numeral[i % 10 + 1] }'
}

# LABEL: runs the prepared list and APP.INI with every build, one row.
measure() {
  local label=$1 build seconds kilobytes
  printf '%-12s %-22s' "$length" "$label"
  for build in "${builds[@]}"; do
    cp "$work/APP.INI" "$work/$build/APP.INI"
    if /usr/bin/time -f '%e %M' -o "$work/time.txt" timeout "${LIMIT:-600}" \
      "$work/$build/tarrowby" "$work/list.txt" /pdf "$work/out.pdf" >/dev/null 2>&1 ||
      [ "$(head -c 7 "$work/out.pdf" 2>/dev/null)" = "%PDF-1." ]; then
      read -r seconds kilobytes < <(tail -n 1 "$work/time.txt")
      printf ' %9s s %6d MB' "$seconds" $((kilobytes / 1024))
    else
      printf ' %9s s %6s MB' ">${LIMIT:-600}" "?"
    fi
    rm -f "$work/out.pdf"
  done
  printf '\n'
}

printf '%-12s %-22s' length run
for build in "${builds[@]}"; do printf ' %20s' "$build"; done
printf '\n'
for length in "${lengths[@]}"; do
  for kind in digits numerals; do
    $decorations_only && break
    { line "$kind" "$length"; printf '\r\n'; } >"$work/list.txt"
    for type in 5 3; do
      [ "$kind" = numerals ] && [ "$type" = 3 ] && continue
      printf '[Txm]\r\nType=%s\r\nW=900\r\nH=300\r\n' "$type" >"$work/APP.INI"
      name=$([ "$type" = 5 ] && echo "Code 128" || echo "Code 39")
      measure "$name, $kind"
    done
  done
  awk 'BEGIN { for (i = 1; i <= 40; i++) printf "%d\r\n", i }' >"$work/list.txt"
  printf '[Txm]\r\nType=5\r\nW=900\r\nH=300\r\n' >"$work/APP.INI"
  measure "none"
  for kind in digits numerals; do
    { printf '[Txm]\r\nType=5\r\nW=900\r\nH=300\r\nLeftChar='; line "$kind" "$length"
      printf '\r\n'; } >"$work/APP.INI"
    measure "LeftChar, $kind"
  done
done
