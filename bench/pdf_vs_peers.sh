#!/usr/bin/env bash
# Whole runs on a label sheet of 3 columns x 8 rows: tarrowby LIST /pdf
# against the chain a user would pick for the same sheet, GNU barcode
# writing a 3 x 8 PostScript table and ps2pdf turning it into PDF. All on
# the same Code 128 codes, in the same run; then tarrowby once more with the
# same codes as QR Codes on the same sheet, with what a QR sheet costs over
# a Code 128 one. Wall time and peak memory come from /usr/bin/time -v. With
# BASELINE set to another tarrowby binary, that one runs too, on the same
# codes in both symbologies, so that a change is measured side by side.
# With PEERS=no only tarrowby (and the baseline) run: the peers take minutes
# on a million codes, where memory is what is measured.
#
#   [BASELINE=BINARY] [PEERS=no] bench/pdf_vs_peers.sh [BUILD_DIR] [COUNTS...]
#   (default: build 1000 10000 100000)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000 10000 100000)
tarrowby="$root/$build/app/tarrowby"
[ -x "$tarrowby" ] || { echo "no $tarrowby; build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/base" "$work/qr" "$work/baseqr"
cp "$tarrowby" "$work/bin/"
cp "$tarrowby" "$work/qr/"
baseline=${BASELINE:-}
peers=${PEERS:-yes}
[ -z "$baseline" ] || cp "$baseline" "$work/base/tarrowby"
[ -z "$baseline" ] || cp "$baseline" "$work/baseqr/tarrowby"
# The no-printer page (1000 x 1500 dots at 254 dpi), so that the figures do
# not depend on the printers of the machine.
export CUPS_SERVER="$work/no-printer.sock"
unset DISPLAY WAYLAND_DISPLAY
cp "$root/bench/sheet_3x8.ini" "$work/bin/APP.INI"
cp "$work/bin/APP.INI" "$work/base/"
# QR Codes of 4-dot modules (0.4 mm at 254 dpi) in the same blocks.
sed -e 's/^Type=5$/Type=15/' -e 's/^Module=2$/Module=4/' "$work/bin/APP.INI" >"$work/qr/APP.INI"
cp "$work/qr/APP.INI" "$work/baseqr/"

# measure NAME COMMAND...: runs it once, prints "seconds megabytes".
measure() {
  local log="$work/$1.time"
  shift
  /usr/bin/time -v "$@" >/dev/null 2>"$log"
  local wall rss
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0;
    for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s }' "$log")
  rss=$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$log")
  echo "$wall $rss"
}

if [ "$peers" = no ]; then
  printf '%8s | %-16s | %-16s\n' codes "tarrowby s / MB" "baseline s / MB"
else
  printf '%8s | %-16s | %-16s | %-16s | %8s | %-16s | %s\n' codes "tarrowby s / MB" "barcode s / MB" \
    "ps2pdf s / MB" "chain s" "tarrowby / chain" "QR Code s / MB   QR / 128"
fi
for count in "${counts[@]}"; do
  awk -v n="$count" 'BEGIN { for (i = 1; i <= n; i++) printf "TB%06d\r\n", i }' >"$work/codes.txt"
  tr -d '\r' <"$work/codes.txt" >"$work/codes.lf"
  base_s=0 base_mb=0
  if [ -n "$baseline" ]; then
    read -r base_s base_mb < <(measure baseline "$work/base/tarrowby" "$work/codes.txt" /pdf "$work/base.pdf")
    [ "$peers" = no ] || read -r baseqr_s baseqr_mb < <(measure baseqr "$work/baseqr/tarrowby" "$work/codes.txt" /pdf "$work/baseqr.pdf")
  fi
  read -r our_s our_mb < <(measure tarrowby "$work/bin/tarrowby" "$work/codes.txt" /pdf "$work/ours.pdf")
  if [ "$peers" = no ]; then
    awk -v n="$count" -v o="$our_s" -v om="$our_mb" -v b="$base_s" -v bm="$base_mb" \
      'BEGIN { printf "%8d | %6.2f s %6.1f MB | %6.2f s %6.1f MB\n", n, o, om, b, bm }'
    rm -f "$work"/*.pdf
    continue
  fi
  read -r bc_s bc_mb < <(measure barcode barcode -e 128 -t 3x8 -p A4 -i "$work/codes.lf" -o "$work/peer.ps")
  read -r ps_s ps_mb < <(measure ps2pdf ps2pdf "$work/peer.ps" "$work/peer.pdf")
  read -r qr_s qr_mb < <(measure qr "$work/qr/tarrowby" "$work/codes.txt" /pdf "$work/qr.pdf")
  awk -v n="$count" -v o="$our_s" -v om="$our_mb" -v b="$bc_s" -v bm="$bc_mb" -v p="$ps_s" \
    -v pm="$ps_mb" -v q="$qr_s" -v qm="$qr_mb" \
    'BEGIN { printf "%8d | %6.2f s %6.1f MB | %6.2f s %6.1f MB | %6.2f s %6.1f MB | %6.2f s | %16.3f | %6.2f s %6.1f MB %6.2f\n",
      n, o, om, b, bm, p, pm, b + p, o / (b + p), q, qm, q / o }'
  if [ -n "$baseline" ]; then
    awk -v n="$count" -v o="$base_s" -v om="$base_mb" -v b="$bc_s" -v p="$ps_s" \
      -v q="$baseqr_s" -v qm="$baseqr_mb" \
      'BEGIN { printf "%8s | %6.2f s %6.1f MB   (baseline binary)                                  | %16.3f | %6.2f s %6.1f MB %6.2f\n",
        "", o, om, o / (b + p), q, qm, q / o }'
  fi
  rm -f "$work"/*.pdf "$work"/*.ps
done
