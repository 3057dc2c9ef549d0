#!/usr/bin/env bash
# One very long line: tarrowby LIST /pdf on a list of a single code of
# LENGTH characters, in Code 128 and in Code 39, on the no-printer page. Wall
# time and peak memory come from /usr/bin/time. The page shows a few hundred
# bars of the symbol and a few dozen characters of its text; what it costs
# beyond that is the price of the line's length.
#
#   bench/long_line.sh [BUILD_DIR] [LENGTHS...]   (default: build 1000000)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
shift || true
lengths=("$@")
[ ${#lengths[@]} -gt 0 ] || lengths=(1000000)
tarrowby="$root/$build/app/tarrowby"
[ -x "$tarrowby" ] || { echo "no $tarrowby; build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cp "$tarrowby" "$work/bin/"
export CUPS_SERVER="$work/no-printer.sock"
unset DISPLAY WAYLAND_DISPLAY

printf '%-10s %-9s %10s %12s\n' length symbology seconds "peak memory"
for length in "${lengths[@]}"; do
  awk -v n="$length" 'BEGIN { for (i = 0; i < n; i++) printf "%d", i % 10; printf "\r\n" }' \
    >"$work/line.txt"
  for type in 5 3; do
    printf '[Txm]\nType=%s\nW=900\nH=300\n' "$type" >"$work/bin/APP.INI"
    name=$([ "$type" = 5 ] && echo "Code 128" || echo "Code 39")
    /usr/bin/time -f '%e %M' -o "$work/time.txt" \
      "$work/bin/tarrowby" "$work/line.txt" /pdf "$work/out.pdf" 2>/dev/null
    read -r seconds kilobytes <"$work/time.txt"
    printf '%-10s %-9s %10s %9d MB\n' "$length" "$name" "$seconds" $((kilobytes / 1024))
  done
done
