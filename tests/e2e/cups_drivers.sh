#!/usr/bin/env bash
# tarrowby prints as the queue's driver does, on real driver chains of a
# private CUPS scheduler, read back from what the device receives:
# - HPLIP's hpcups on a LaserJet whose PPD sets the resolution through its
#   print quality (OutputMode), Normal at 600 and Draft at 300 dpi: the
#   page is composed at the resolution the driver's PCL raster is sent at,
#   one device dot per page dot, and every code decodes on whole modules;
# - CUPS's Zebra ZPL driver on a 2 x 1 in label: the page is the whole
#   label, so a block at its top left corner (its grid drawn) prints there;
# - the user's "lpoptions -o landscape": landscape pages, every code read;
# - a raw queue: the run says on standard error what it laid the page out
#   at and how to tell the queue, in English and in Chinese, and a queue
#   told so is laid out as told.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/private_cups.sh"
tarrowby=$1
zxdecode=$2
zxruns=$3
pdfstreams=$4
pgmshift=$5
pclraster=$6
zplgraphic=$7

enter_work_folder "$tarrowby" stop_private_cups

# first_matrix PDF: the first content matrix of the PDF's first page.
first_matrix() {
  "$pdfstreams" "$1" | grep -a ' cm$' | sed -n 1p
}

# scale_is MATRIX DPI: the matrix draws one page dot as 72/DPI points.
scale_is() {
  echo "$1" | awk -v dpi="$2" '{ d = 72 / dpi; exit !($1 - d < 1e-9 && d - $1 < 1e-9) }'
}

# ink_box PGM: "LEFT TOP RIGHT BOTTOM" of the picture's ink.
ink_box() {
  "$pgmshift" "$1" "$1" 0 0 | sed -n 's/^ink before \([-0-9]*\),\([-0-9]*\) - \([-0-9]*\),\([-0-9]*\),.*/\1 \2 \3 \4/p'
}

# new_device QUEUE NAME: the queue's device is a fresh file NAME.
new_device() {
  : >"$work/$2"
  chmod 0666 "$work/$2"
  lpadmin -p "$1" -v "file://$work/$2"
}

start_private_cups "$work/cups" hp -m drv:///hpcups.drv/hp-laserjet_1100.ppd
grep -q 'hpPrinterLanguage: "ljmono"' cups/ppd/hp.ppd || fail "the LaserJet 1100 is no ljmono model"
grep -q '^\*DefaultResolution' cups/ppd/hp.ppd && fail "the hpcups PPD names a resolution of its own"

write_odd_margin_layout bin/APP.INI
make_codes 20 HPCUPS list.txt
tr -d '\r' <list.txt >expected.txt

job=0
for row in Normal:600 Draft:300; do
  mode=${row%:*} dpi=${row#*:}
  lpoptions -p hp -o OutputMode="$mode" >/dev/null
  bin/tarrowby list.txt /pdf "hp-$mode.pdf" 2>stderr.txt || fail "$mode /pdf: $(cat stderr.txt)"
  scale_is "$(first_matrix "hp-$mode.pdf")" "$dpi" ||
    fail "$mode: /pdf composed at $(first_matrix "hp-$mode.pdf"), not $dpi dpi"
  ! grep -q lpoptions stderr.txt || fail "$mode /pdf: $(cat stderr.txt)"

  new_device hp "hp-$mode.pcl"
  bin/tarrowby list.txt /pc 2>stderr.txt || fail "$mode /pc: exit status $? ($(cat stderr.txt))"
  wait_for_jobs 120
  job=$((job + 1))
  [ "$(job_attribute $job OutputMode)" = "$mode" ] || fail "$mode: the job asks for '$(job_attribute $job OutputMode)'"
  document=$(ls cups/spool/d*-001 | sort | tail -1)
  scale_is "$(first_matrix "$document")" "$dpi" || fail "$mode: the job is drawn at $(first_matrix "$document")"
  [ -s "hp-$mode.pcl" ] || fail "$mode: the device received nothing ($(tail -3 cups/log/error_log))"

  rm -f raster-*.pgm
  "$pclraster" "hp-$mode.pcl" raster >pages.txt || fail "$mode: the PCL cannot be read"
  while read -r _ page sent _; do
    page=${page%:}
    [ "$sent" = "$dpi" ] || fail "$mode, page $page: the driver sends $sent dpi, composed at $dpi"
  done <pages.txt
  decode_on_whole_modules "$zxruns" 3 "$mode" $(ls raster-*.pgm | sort -V)

  # The job's first page as ghostscript draws it at the composition's
  # resolution is, dot for dot, as large as what the driver sends.
  gs -q -dSAFER -dNOPAUSE -dBATCH -dFirstPage=1 -dLastPage=1 -sDEVICE=pgmraw -r"$dpi" \
    -o job-page.pgm "$document" || fail "$mode: ghostscript cannot read the job"
  read -r l1 t1 r1 b1 <<<"$(ink_box job-page.pgm)"
  read -r l2 t2 r2 b2 <<<"$(sed -n '1s/.*ink \([-0-9]*\),\([-0-9]*\) - \([-0-9]*\),\([-0-9]*\)$/\1 \2 \3 \4/p' pages.txt)"
  width_difference=$(((r1 - l1) - (r2 - l2)))
  height_difference=$(((b1 - t1) - (b2 - t2)))
  [ "$width_difference" = 0 ] && [ "${height_difference#-}" -le 1 ] ||
    fail "$mode: ink of $((r1 - l1)) x $((b1 - t1)) dots composed, $((r2 - l2)) x $((b2 - t2)) sent"
done
stop_private_cups

# A 2 x 1 in label at 203 dpi, its whole face printable.
start_private_cups "$work/cups-zebra" zebra -m drv:///sample.drv/zebra.ppd -o PageSize=w144h72
grep -q '^\*ImageableArea w144h72/.*"0 0 144 72"' cups-zebra/ppd/zebra.ppd ||
  fail "the Zebra label is not printable to its edges"
cat >bin/APP.INI <<'INI'
[Txm]
Type=5
W=406
H=203
W1=0
H1=0
W2=0
H2=0
Height=120
Module=2
FontSize=8
[Setup]
ShowGrid=1
INI
make_codes 3 Z list.txt
tr -d '\r' <list.txt >expected.txt
bin/tarrowby list.txt /pdf label.pdf 2>stderr.txt || fail "label /pdf: $(cat stderr.txt)"
pdfinfo label.pdf | grep -q 'Page size: *144 x 72 pts' || fail "label /pdf: $(pdfinfo label.pdf | grep 'Page size')"
[ "$(pdf_pages label.pdf)" = 3 ] || fail "label /pdf: $(pdf_pages label.pdf) pages for 3 labels"
gs -q -dSAFER -dNOPAUSE -dBATCH -dFirstPage=1 -dLastPage=1 -sDEVICE=pgmraw -r203 -o label.pgm label.pdf ||
  fail "ghostscript cannot read label.pdf"
read -r left top _ _ <<<"$(ink_box label.pgm)"
# The block's grid starts at the label's corner, not 10 points in.
[ "$left" = 0 ] && [ "$top" = 0 ] || fail "label /pdf: the block's corner at $left,$top"

new_device zebra label.zpl
bin/tarrowby list.txt /pc 2>stderr.txt || fail "label /pc: exit status $? ($(cat stderr.txt))"
wait_for_jobs 120
"$zplgraphic" label.zpl graphic >graphics.txt || fail "the ZPL cannot be read: $(head -c 300 label.zpl)"
[ "$(wc -l <graphics.txt)" = 3 ] || fail "$(wc -l <graphics.txt) labels printed: $(cat graphics.txt)"
read -r printed_left printed_top <<<"$(sed -n '1s/.*ink \([-0-9]*\),\([-0-9]*\) .*/\1 \2/p' graphics.txt)"
across=$((printed_left - left)) down=$((printed_top - top))
[ "${across#-}" -le 1 ] && [ "${down#-}" -le 1 ] ||
  fail "the block's first ink is printed at $printed_left,$printed_top, laid out at $left,$top"
: >decoded.txt
# zbar reads the framed labels, which ZXing passes over.
for graphic in $(ls graphic-*.pgm | sort -V); do zbarimg -q --raw "$graphic" >>decoded.txt 2>/dev/null; done
diff expected.txt decoded.txt >/dev/null || fail "labels: decoded codes differ: $(diff expected.txt decoded.txt | head -5)"
stop_private_cups

# The user turns the default queue's pages with CUPS's own word for it.
/usr/lib/cups/driver/foomatic-db-compressed-ppds cat \
  foomatic-db-compressed-ppds:0/ppd/foomatic-ppd/Generic-PostScript_Printer-Postscript.ppd \
  >generic-ps.ppd 2>/dev/null || fail "the Generic PostScript PPD is missing"
start_private_cups "$work/cups-turned" turned -P generic-ps.ppd -o Resolution=300x300dpi
lpoptions -o landscape >/dev/null
make_codes 12 TURN list.txt
tr -d '\r' <list.txt >expected.txt
new_device turned turned.ps
bin/tarrowby list.txt /pc 2>stderr.txt || fail "landscape /pc: exit status $? ($(cat stderr.txt))"
wait_for_jobs 120
document=$(ls cups-turned/spool/d*-001)
pdfinfo "$document" | grep -q 'Page size: *792 x 612 pts' ||
  fail "landscape: the job's pages are $(pdfinfo "$document" | grep 'Page size')"
[ "$(job_attribute 1 orientation-requested)" = landscape ] ||
  fail "landscape: the job asks for '$(job_attribute 1 orientation-requested)'"
rm -f turned-*.pgm
gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=pgmraw -r300 -o turned-%03d.pgm turned.ps ||
  fail "landscape: ghostscript cannot read what the device received"
: >decoded.txt
# The device's sheet is upright and the codes stand on it turned: zbar reads
# them in every direction.
for page in $(ls turned-*.pgm | sort -V); do zbarimg -q --raw "$page" >>decoded.txt 2>/dev/null; done
diff <(sort expected.txt) <(sort decoded.txt) >/dev/null ||
  fail "landscape: decoded codes differ: $(diff <(sort expected.txt) <(sort decoded.txt) | head -5)"
lpoptions -o nolandscape >/dev/null
bin/tarrowby list.txt /pdf upright.pdf 2>stderr.txt || fail "nolandscape /pdf: $(cat stderr.txt)"
pdfinfo upright.pdf | grep -q 'Page size: *612 x 792 pts' ||
  fail "nolandscape: $(pdfinfo upright.pdf | grep 'Page size')"

# A raw queue names neither resolution nor paper.
# (The user's lpoptions name the turned queue their default, as "-o
# landscape" wrote them; they go.)
lpadmin -p raw -E -v file:///dev/null -o printer-is-shared=false
lpadmin -d raw
rm "$HOME/.cups/lpoptions"
for row in "zh_CN.UTF-8|打印机 raw 没有说明它的分辨率或纸张，按 600 dpi 和 210 × 297 mm 的纸张排版。" \
  "en_US.UTF-8|The printer raw does not say its resolution or paper; the page is laid out at 600 dpi on paper of 210 × 297 mm."; do
  locale=${row%%|*} said=${row#*|}
  env -u LANGUAGE -u LC_ALL LC_MESSAGES="$locale" bin/tarrowby list.txt /pdf raw.pdf 2>stderr.txt ||
    fail "raw, $locale: exit status $? ($(cat stderr.txt))"
  grep -qF -- "$said" stderr.txt || fail "raw, $locale: $(cat stderr.txt)"
  grep -qxF -- "  lpoptions -p raw -o printer-resolution=600dpi -o media=iso_a4_210x297mm" stderr.txt ||
    fail "raw, $locale: no command to set them: $(cat stderr.txt)"
done
# Told, the queue is laid out as told and nothing more is said.
lpoptions -p raw -o printer-resolution=203dpi -o media=oe_2x1-label_2x1in >/dev/null
bin/tarrowby list.txt /pdf raw.pdf 2>stderr.txt || fail "raw, told: $(cat stderr.txt)"
! grep -q lpoptions stderr.txt || fail "raw, told: $(cat stderr.txt)"
pdfinfo raw.pdf | grep -q 'Page size: *144 x 72 pts' || fail "raw, told: $(pdfinfo raw.pdf | grep 'Page size')"
scale_is "$(first_matrix raw.pdf)" 203 || fail "raw, told: composed at $(first_matrix raw.pdf)"
echo "PASS"
