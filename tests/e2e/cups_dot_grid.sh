#!/usr/bin/env bash
# tarrowby LIST /pc on a PostScript printer of a private CUPS scheduler with
# a real driver chain, at 300 and at 600 dots per inch, Letter its default
# paper. What the queue's device receives is rasterized by ghostscript at
# the queue's resolution: every code decodes, and on the scan line through
# each symbol every bar and every space is whole modules of device dots,
# though the blocks start on odd dots. The job asks for Letter. /pdf on the
# same printer writes Letter pages with the page at the printable area's
# offset, which ghostscript renders as exactly. A calibration of the
# printer moves the printed page by whole device dots.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/private_cups.sh"
tarrowby=$1
zxdecode=$2
zxruns=$3
pdfstreams=$4
pgmshift=$5

enter_work_folder "$tarrowby" stop_private_cups

/usr/lib/cups/driver/foomatic-db-compressed-ppds cat \
  foomatic-db-compressed-ppds:0/ppd/foomatic-ppd/Generic-PostScript_Printer-Postscript.ppd \
  >generic-ps.ppd 2>/dev/null || fail "the Generic PostScript PPD is missing"
grep -q '^\*DefaultPageSize: Letter' generic-ps.ppd || fail "the PPD's default paper is not Letter"

write_odd_margin_layout bin/APP.INI
make_codes 200 DOTS list.txt
tr -d '\r' <list.txt >expected.txt

# check_pages WHAT FILE: FILE rasterized at $dpi holds every code of the
# list, in order, each on whole modules.
check_pages() {
  rm -f page-*.pgm
  gs -q -dSAFER -dNOPAUSE -dBATCH -dFIXEDRESOLUTION -sDEVICE=pgmraw -r$dpi -o "page-%03d.pgm" "$2" ||
    fail "$1: ghostscript cannot read it"
  decode_on_whole_modules "$zxruns" 3 "$1" $(ls page-*.pgm | sort -V)
}

for dpi in 300 600; do
  queue=dots$dpi
  start_private_cups "$work/cups$dpi" "$queue" -P generic-ps.ppd -o Resolution=${dpi}x${dpi}dpi
  : >"device$dpi.ps"
  chmod 0666 "device$dpi.ps"
  lpadmin -p "$queue" -v "file://$work/device$dpi.ps"

  bin/tarrowby list.txt /pc 2>stderr.txt || fail "$dpi dpi: exit status $? ($(cat stderr.txt))"
  wait_for_jobs 120
  [ -s "device$dpi.ps" ] || fail "$dpi dpi: the device received nothing ($(tail -3 "cups$dpi/log/error_log"))"

  document=$(ls "cups$dpi"/spool/d*-001)
  pdfinfo "$document" | grep -q 'Page size: *612 x 792 pts' ||
    fail "$dpi dpi: the job's pages are not Letter: $(pdfinfo "$document" | grep 'Page size')"
  # Qt's content matrix: one page dot is one device dot, 72/dpi points.
  matrix=$("$pdfstreams" "$document" | grep -a ' cm$' | sed -n 1p)
  echo "$matrix" | awk -v dpi=$dpi '{ d = 72 / dpi; exit !($1 - d < 1e-9 && d - $1 < 1e-9 && $2 == 0 && $3 == 0 && $4 + d < 1e-9 && -d - $4 < 1e-9) }' ||
    fail "$dpi dpi: content matrix $matrix"
  media=$(job_attribute 1 media)
  [ "$media" = "na_letter_8.5x11in" ] || [ "$media" = "Letter" ] || fail "$dpi dpi: job media '$media'"
  orientation=$(job_attribute 1 orientation-requested)
  [ "$orientation" = portrait ] || fail "$dpi dpi: job orientation '$orientation'"

  check_pages "$dpi dpi, printed" "device$dpi.ps"

  # The printer's calibration, 1.5 mm down and 0.5 mm to the left, moves
  # the first page's every dot by whole device dots in what the device
  # receives (35 and 12 at 600 dpi, 18 and 6 at 300), and nothing else.
  cp bin/APP.INI app-ini.uncalibrated
  printf '[Printer:%s]\nShiftAcross=-0.5\nShiftDown=1.5\n' "$queue" >>bin/APP.INI
  : >"calibrated$dpi.ps"
  chmod 0666 "calibrated$dpi.ps"
  lpadmin -p "$queue" -v "file://$work/calibrated$dpi.ps"
  bin/tarrowby list.txt /pc 2>stderr.txt || fail "$dpi dpi calibrated: exit status $? ($(cat stderr.txt))"
  wait_for_jobs 120
  cp app-ini.uncalibrated bin/APP.INI
  for job in device calibrated; do
    gs -q -dSAFER -dNOPAUSE -dBATCH -dFIXEDRESOLUTION -dFirstPage=1 -dLastPage=1 -sDEVICE=pgmraw \
      -r$dpi -o "$job-page.pgm" "$job$dpi.ps" || fail "$dpi dpi: ghostscript cannot read $job$dpi.ps"
  done
  down=$(awk -v dpi=$dpi 'BEGIN { printf "%d", 1.5 * dpi / 25.4 + 0.5 }')
  across=$(awk -v dpi=$dpi 'BEGIN { printf "%d", -(0.5 * dpi / 25.4 + 0.5) }')
  "$pgmshift" device-page.pgm calibrated-page.pgm "$across" "$down" >shift.txt ||
    fail "$dpi dpi: the calibrated page is not the plain one moved by $across, $down dots: $(cat shift.txt)"
  lpadmin -p "$queue" -v "file://$work/device$dpi.ps"

  bin/tarrowby list.txt /pdf "out$dpi.pdf" 2>stderr.txt || fail "$dpi dpi /pdf: $(cat stderr.txt)"
  pdfinfo "out$dpi.pdf" | grep -q 'Page size: *612 x 792 pts' ||
    fail "$dpi dpi /pdf: $(pdfinfo "out$dpi.pdf" | grep 'Page size')"
  grep -a -q '/ViewerPreferences << /PrintScaling /None >>' "out$dpi.pdf" ||
    fail "$dpi dpi /pdf: no request to print unscaled"
  # The printable area starts 18 pt from the left and 36 pt from the top.
  matrix=$("$pdfstreams" "out$dpi.pdf" | grep -a ' cm$' | sed -n 1p)
  echo "$matrix" | awk -v dpi=$dpi '{ d = 72 / dpi; ok = 1
    split(d " 0 0 -" d " 18 756", want, " ")
    for (i = 1; i <= 6; i++) if ($i - want[i] > 1e-6 || want[i] - $i > 1e-6) ok = 0
    exit !ok }' || fail "$dpi dpi /pdf: content matrix $matrix"
  check_pages "$dpi dpi, PDF" "out$dpi.pdf"
  stop_private_cups
done

# A queue that turns pages by default: the pages are composed on the turned
# sheet and the job says so, so that the queue does not turn them again.
start_private_cups "$work/cups-turned" turned -P generic-ps.ppd -o orientation-requested-default=4
make_codes 10 TURN short.txt
bin/tarrowby short.txt /pc 2>stderr.txt || fail "turned: exit status $? ($(cat stderr.txt))"
wait_for_jobs 120
document=$(ls cups-turned/spool/d*-001)
pdfinfo "$document" | grep -q 'Page size: *792 x 612 pts' ||
  fail "turned: the job's pages are $(pdfinfo "$document" | grep 'Page size')"
orientation=$(job_attribute 1 orientation-requested)
[ "$orientation" = landscape ] || fail "turned: job orientation '$orientation'"
echo "PASS"
