#!/usr/bin/env bash
# The default printer's page read from libcups alone is the page read
# through a QPrinter, field by field: with no scheduler, with a scheduler
# without printers, and on queues made from Debian's PPDs with queue
# options, user options (lpoptions), instances, LPDEST and PRINTER, on
# papers whose size Qt takes from its own table, rounds or matches, on
# imageable areas that are not symmetric or not whole points, upright and
# turned, and on a queue without a PPD.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/private_cups.sh"
compare=$1

work=$(mktemp -d)
chmod 0755 "$work"
trap 'stop_private_cups; rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY LPDEST PRINTER
export QT_QPA_PLATFORM=offscreen
# The user's lpoptions are the test's own.
export HOME="$work/home"
mkdir -p "$HOME"

choices=(300dpi 600x600dpi 1200dpi 203dpi Normal)

# same_page WHAT [VAR=VALUE...]: both readings agree with these variables set.
same_page() {
  local what=$1
  shift
  env "$@" "$compare" "${choices[@]}" >compare.txt 2>compare.err ||
    fail "$what: $(cat compare.txt compare.err)"
  [ -n "${SHOW_PAGES:-}" ] && sed -n 2p compare.txt
  echo "$what: $(sed -n 1p compare.txt)"
}

# expect_queue NAME: the last comparison was on that queue.
expect_queue() {
  [ "$(sed -n 1p compare.txt)" = "queue [$1]" ] || fail "expected queue [$1]: $(cat compare.txt)"
}

export CUPS_SERVER="$work/missing.sock"
same_page "no scheduler"
expect_queue ""
grep -q '当前无打印机' compare.txt || fail "no scheduler: not the no-printer page: $(cat compare.txt)"

/usr/lib/cups/driver/foomatic-db-compressed-ppds cat \
  foomatic-db-compressed-ppds:0/ppd/foomatic-ppd/Generic-PostScript_Printer-Postscript.ppd \
  >generic-ps.ppd 2>/dev/null || fail "the Generic PostScript PPD is missing"
cupsfilters=/usr/share/ppd/cupsfilters
for ppd in Generic-PDF_Printer-PDF Fuji_Xerox-DocuPrint_CM305_df-PDF pxlmono; do
  [ -f "$cupsfilters/$ppd.ppd" ] || fail "$ppd.ppd is missing"
done
# The PPDs' own numbers the cases below rely on.
grep -q '^\*ImageableArea A4/A4: "11.62 11.62 583.65 830.27"' \
  "$cupsfilters/Fuji_Xerox-DocuPrint_CM305_df-PDF.ppd" || fail "the Fuji Xerox PPD's A4 changed"
grep -q '^\*ImageableArea EnvISOB5.*"12 12 469 697"' "$cupsfilters/pxlmono.ppd" ||
  fail "pxlmono's envelope B5 changed"

start_private_cups "$work/cups" gps -P generic-ps.ppd -o Resolution=300x300dpi
unset PRINTER
lpadmin -x gps
same_page "a scheduler without printers"
expect_queue ""

queue() {
  lpadmin -p "$1" -E -v file:///dev/null -o printer-is-shared=false "${@:2}" 2>/dev/null ||
    fail "cannot add queue $1"
}
# Letter, 18 and 36 points unprinted, at 300 dpi by the queue's option.
queue gps -P generic-ps.ppd -o Resolution=300x300dpi
# A4 by the queue's option on a Letter PPD, turned by the queue.
queue gpdf -P "$cupsfilters/Generic-PDF_Printer-PDF.ppd" -o PageSize=A4 \
  -o orientation-requested-default=4
# A4 by default, an imageable area of fractions of points, no two sides equal.
queue fuji -P "$cupsfilters/Fuji_Xerox-DocuPrint_CM305_df-PDF.ppd"
# An envelope 12 points unprinted left and 30 right, turned.
queue pxl -P "$cupsfilters/pxlmono.ppd" -o PageSize=EnvISOB5 -o orientation-requested-default=4
# Executive by the user's option: 48 points unprinted at the top, 12 below.
queue pxlexec -P "$cupsfilters/pxlmono.ppd"
# A4 nearly borderless: the page keeps margins of its own.
queue text -m drv:///cupsfilters.drv/textonly.ppd
# A label of 288 x 468 points, which Qt takes for the 289 x 468 envelope.
queue zebra -m drv:///sample.drv/zebra.ppd -o PageSize=w288h468
# A label of 81 x 252 points with a fractional imageable area, at 300 dpi.
queue dymo -m drv:///sample.drv/dymo.ppd
# Papers of fractional points: 637.8 x 841.89, rounded.
queue pwg -m drv:///cupsfilters.drv/pwgrast.ppd -o PageSize=A4Tab
# No PPD at all.
queue raw

lpoptions -p pxlexec -o PageSize=Executive >/dev/null
lpoptions -p zebra/turned -o PageSize=A5Rotated >/dev/null
lpoptions -p text/legal -o PageSize=LegalRotated >/dev/null
lpoptions -p pwg/b10 -o PageSize=B10 >/dev/null
# A5, 11.35 points unprinted at the top where A4 has 11.73: the page keeps
# the wider margin of A4, where it starts.
lpoptions -p fuji/a5 -o PageSize=A5 >/dev/null
lpoptions -p dymo -o orientation-requested=4 >/dev/null

same_page "printers without a default"
expect_queue dymo

for name in gps gpdf fuji fuji/a5 pxl pxlexec text text/legal zebra zebra/turned dymo pwg pwg/b10 raw; do
  lpoptions -d "$name" >/dev/null
  same_page "user default $name"
  expect_queue "$name"
done

# LPDEST before PRINTER before the user's default; "lp" names none; a name
# whose queue the user's lpoptions set options for (of it or of an
# instance of it) is no default to cupsGetDests, and so to Qt, but is to lp
# and to both readings.
same_page "PRINTER" PRINTER=gps
expect_queue gps
same_page "LPDEST over PRINTER" LPDEST=gpdf PRINTER=gps
expect_queue gpdf
same_page "PRINTER=lp" PRINTER=lp
expect_queue raw
same_page "an unknown PRINTER" PRINTER=nosuch
same_page "PRINTER with user options" PRINTER=pxlexec
expect_queue pxlexec
rm "$HOME/.cups/lpoptions"
same_page "PRINTER without user options" PRINTER=pxlexec
expect_queue pxlexec
lpadmin -d raw
same_page "the scheduler's default"
expect_queue raw
