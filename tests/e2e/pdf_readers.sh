#!/usr/bin/env bash
# Four PDF readers that no one here wrote take our files without a word:
# qpdf's structure check, ghostscript stopping at the first error, poppler
# (pdfinfo, pdftoppm) and mupdf (mutool info, mutool draw). Three files:
# Code 128 on the no-printer page, QR Codes of Chinese text with the
# Chinese text under them, and Code 128 on the Letter sheet of a printer's
# queue. Any output on standard error counts as a warning.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/private_cups.sh"
tarrowby=$1
zxdecode=$2

enter_work_folder "$tarrowby" stop_private_cups

# quiet NAME COMMAND...: the command must succeed and write nothing on
# standard error.
quiet() {
  local name=$1
  shift
  local status=0
  "$@" >"$name.out" 2>"$name.err" || status=$?
  [ "$status" = 0 ] || fail "$name: exit status $status: $(head -5 "$name.err" "$name.out")"
  [ ! -s "$name.err" ] || fail "$name: $(head -5 "$name.err")"
}

# read_everywhere PDF: every reader, every page.
read_everywhere() {
  local pdf=$1 tag
  tag=$(basename "$pdf" .pdf)
  quiet "$tag-qpdf" qpdf --check "$pdf"
  quiet "$tag-gs" gs -q -dSAFER -dPDFSTOPONERROR -dNOPAUSE -dBATCH -sDEVICE=nullpage "$pdf"
  # Ghostscript tells repaired or doubtful files on standard output.
  [ ! -s "$tag-gs.out" ] || fail "$tag: ghostscript said: $(head -5 "$tag-gs.out")"
  quiet "$tag-pdfinfo" pdfinfo "$pdf"
  quiet "$tag-pdftoppm" pdftoppm -r 72 -gray "$pdf" "$tag-page"
  quiet "$tag-mutool-info" mutool info "$pdf"
  # -N: Debian's mupdf has no colour management and says so for any file.
  quiet "$tag-mutool-draw" mutool draw -q -N -r 72 -o "$tag-mu-%d.png" "$pdf"
  local pages
  pages=$(pdf_pages "$pdf")
  [ "$(ls "$tag"-mu-*.png | wc -l)" = "$pages" ] || fail "$tag: mupdf drew $(ls "$tag"-mu-*.png | wc -l) of $pages pages"
}

export CUPS_SERVER="$work/no-printer.sock"
cat >bin/APP.INI <<'INI'
[Txm]
Type=5
Rows=8
Cols=3
W=280
H=155
W2=20
H2=20
Height=80
Module=2
INI
make_codes 100 TB code128.txt
bin/tarrowby code128.txt /pdf code128.pdf 2>stderr.txt || fail "Code 128: exit status $? ($(cat stderr.txt))"
[ "$(pdf_pages code128.pdf)" = 5 ] || fail "Code 128: $(pdf_pages code128.pdf) pages"
read_everywhere code128.pdf

# QR Codes of four-dot modules, the Chinese text under each in the page font.
cat >qr.TXM <<'INI'
[Txm]
Type=15
Rows=3
Cols=2
W=450
H=400
W2=20
H2=20
Module=4
FontName=WenQuanYi Micro Hei
INI
printf '条形码标签一\r\n打印条形码二\r\n中文三号\r\n' >qr.txt
bin/tarrowby qr.txt /pdf qr.pdf qr.TXM 2>stderr.txt || fail "QR Code: exit status $? ($(cat stderr.txt))"
read_everywhere qr.pdf
decode_pdf "$zxdecode" qr.pdf >decoded.txt
tr -d '\r' <qr.txt >expected.txt
diff expected.txt decoded.txt >/dev/null || fail "QR Code texts: $(diff expected.txt decoded.txt | head -5)"
pdftotext qr.pdf - | grep -q '打印条形码二' || fail "QR Code: the text under the symbol is not in the PDF"

# A queue whose paper is Letter: the PDF takes that sheet.
start_private_cups "$work/cups" letter-queue \
  -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd -o PageSize=Letter
bin/tarrowby code128.txt /pdf letter.pdf 2>stderr.txt || fail "Letter: exit status $? ($(cat stderr.txt))"
pdfinfo letter.pdf | grep -q 'Page size: *612 x 792 pts (letter)' ||
  fail "Letter: $(pdfinfo letter.pdf | grep 'Page size')"
read_everywhere letter.pdf
echo "pdf_readers: ok"
