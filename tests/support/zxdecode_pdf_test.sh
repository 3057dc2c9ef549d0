#!/bin/sh
# zxdecode on a real PDF page: GNU barcode writes a sheet of Code 128
# symbols, ghostscript turns it into a PDF, pdftoppm renders it as the other
# areas do; every text must come back once, in reading order.
set -eu
zxdecode=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

codes=""
for i in $(seq 1000 1031); do codes="$codes -b ABC${i}X"; done
# shellcheck disable=SC2086
barcode -e 128b -t 4x8 -p a4 -n $codes >"$work/sheet.ps"
ps2pdf "$work/sheet.ps" "$work/sheet.pdf"
pdftoppm -r 300 -gray -f 1 -l 1 "$work/sheet.pdf" >"$work/page.pgm"

for i in $(seq 1000 1031); do echo "ABC${i}X"; done >"$work/expected.txt"
"$zxdecode" "$work/page.pgm" >"$work/read.txt"
diff "$work/expected.txt" "$work/read.txt"

printf 'Code128\tABC1000X\n' >"$work/first.txt"
"$zxdecode" --format <"$work/page.pgm" | head -n 1 >"$work/first-read.txt"
diff "$work/first.txt" "$work/first-read.txt"
