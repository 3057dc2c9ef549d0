#!/usr/bin/env bash
# tarrowby LIST /pdf OUT.pdf without a display: the pages come back from the
# PDF through poppler and ZXing, every code in order, the texts with them.
source "$(dirname "$0")/common.sh"
tarrowby=$1
zxdecode=$2

enter_work_folder "$tarrowby"

# The no-printer page, 1000 x 1500 dots: 2 columns of 300, 8 rows of 150.
cat >bin/APP.INI <<'INI'
[Txm]
Type=5
W=300
H=150
Height=70
Module=2
LeftChar=<
RightChar=>
[Setup]
ShowGrid=0
INI
cp bin/APP.INI app-ini.before
make_codes 300 PDF list.txt

bin/tarrowby list.txt /pdf out.pdf 2>stderr.txt || fail "exit status $? ($(cat stderr.txt))"
[ "$(pdf_pages out.pdf)" = 19 ] || fail "expected 19 pages, got $(pdf_pages out.pdf)"
pdfinfo out.pdf | grep -q 'Page size: *283.465 x 425.197 pts' || fail "page size: $(pdfinfo out.pdf | grep 'Page size')"

# Poppler reads the file without complaint: objects where the cross-reference
# table says, fonts embedded with their character maps.
pdfinfo out.pdf >/dev/null 2>pdfinfo.err
[ ! -s pdfinfo.err ] || fail "poppler complains: $(head -3 pdfinfo.err)"
pdffonts out.pdf | awk 'NR > 2 && !($2 $3 == "Type3" && $5 == "yes" && $7 == "yes") { bad = 1 } END { exit bad }' ||
  fail "fonts: $(pdffonts out.pdf)"

decode_pdf "$zxdecode" out.pdf >decoded.txt
tr -d '\r' <list.txt >expected.txt
diff expected.txt decoded.txt >/dev/null || fail "decoded codes differ: $(diff expected.txt decoded.txt | head -5)"

pdftotext -raw out.pdf - | tr -s ' \f' '\n\n' | grep -v '^$' >texts.txt
sed 's/.*/<&>/' expected.txt | diff - texts.txt >/dev/null ||
  fail "texts differ: $(sed 's/.*/<&>/' expected.txt | diff - texts.txt | head -5)"
cmp -s bin/APP.INI app-ini.before || fail "APP.INI was changed"

# Standard output is a pipe, written into as it is.
pages=$(bin/tarrowby list.txt /pdf /dev/stdout 2>stderr.txt | pdfinfo - | awk '/^Pages:/ { print $2 }')
[ "$pages" = 19 ] || fail "through a pipe: '$pages' pages ($(cat stderr.txt))"

# A layout file replaces the layout of APP.INI: 2 x 2 blocks, grid on.
cat >sheet.TXM <<'INI'
[Txm]
Type=5
W=400
H=300
Rows=2
Cols=2
Height=70
INI
bin/tarrowby list.txt /PDF sheet.pdf sheet.TXM 2>stderr.txt || fail "layout file run: $(cat stderr.txt)"
[ "$(pdf_pages sheet.pdf)" = 75 ] || fail "expected 75 pages, got $(pdf_pages sheet.pdf)"

# QR Codes with Chinese texts come back from the PDF as typed.
for i in $(seq 1 20); do printf '货架 A-%02d\r\n' "$i"; done >qr-list.txt
printf '[Txm]\nType=15\nW=300\nH=150\nModule=4\n' >qr.TXM
bin/tarrowby qr-list.txt /pdf qr.pdf qr.TXM 2>stderr.txt || fail "QR Codes: $(cat stderr.txt)"
decode_pdf "$zxdecode" qr.pdf >qr-decoded.txt
tr -d '\r' <qr-list.txt >qr-expected.txt
diff qr-expected.txt qr-decoded.txt >/dev/null ||
  fail "decoded QR Codes differ: $(diff qr-expected.txt qr-decoded.txt | head -5)"

# Starting at the third block leaves two on the first page: 2 + 74 x 4 = 298,
# and the last two codes on a page of their own; the codes stay in order.
bin/tarrowby list.txt /pdf start.pdf sheet.TXM /start 3 2>stderr.txt || fail "/start: $(cat stderr.txt)"
[ "$(pdf_pages start.pdf)" = 76 ] || fail "/start 3: expected 76 pages, got $(pdf_pages start.pdf)"
decode_pdf "$zxdecode" start.pdf | diff expected.txt - >/dev/null || fail "/start 3: codes out of order"

# A calibration of the (here nameless) printer moves /pdf pages only when
# asked: 1 mm across and 1.5 mm down are 10 and 15 dots at 254 dpi, 2.835 and
# 4.252 points. Ghostscript measures where the ink lies on the first page.
ink_box() {
  gs -q -dNOPAUSE -dBATCH -dFirstPage=1 -dLastPage=1 -sDEVICE=bbox "$1" 2>&1 |
    awk '/^%%HiResBoundingBox:/ { print $2, $3, $4, $5; exit }'
}
cp bin/APP.INI app-ini.uncalibrated
printf '[Printer:]\nShiftAcross=1\nShiftDown=1.5\n' >>bin/APP.INI
bin/tarrowby list.txt /pdf plain.pdf 2>stderr.txt || fail "calibrated printer, plain PDF: $(cat stderr.txt)"
bin/tarrowby list.txt /calibrated /pdf calibrated.pdf 2>stderr.txt || fail "/calibrated: $(cat stderr.txt)"
[ "$(ink_box plain.pdf)" = "$(ink_box out.pdf)" ] || fail "a plain PDF moved: $(ink_box plain.pdf) against $(ink_box out.pdf)"
read -r x1 y1 x2 y2 <<<"$(ink_box out.pdf)"
read -r cx1 cy1 cx2 cy2 <<<"$(ink_box calibrated.pdf)"
awk -v a="$x1 $y1 $x2 $y2" -v b="$cx1 $cy1 $cx2 $cy2" 'BEGIN {
  split(a, p); split(b, q)
  ok = 1
  for (i = 1; i <= 4; i++) {
    want = p[i] + (i % 2 ? 10 : -15) * 72 / 254
    if (q[i] - want > 0.05 || want - q[i] > 0.05) ok = 0
  }
  exit !ok }' || fail "calibrated ink box $cx1 $cy1 $cx2 $cy2, uncalibrated $x1 $y1 $x2 $y2"
# Every code still reads (the reader may report a moved symbol twice).
decode_pdf "$zxdecode" calibrated.pdf | sort -u | diff <(sort expected.txt) - >/dev/null ||
  fail "calibrated codes differ"
cp app-ini.uncalibrated bin/APP.INI

# An empty list prints nothing, says so, and ends with its own status.
: >empty.txt
status=0
bin/tarrowby empty.txt /pdf empty.pdf 2>stderr.txt || status=$?
[ "$status" = 4 ] || fail "empty list: exit status $status"
[ ! -e empty.pdf ] || fail "an empty list wrote a PDF"
[ -s stderr.txt ] || fail "an empty list said nothing"

# Errors go to standard error with exit status 1 and leave no file.
expect_error() {
  local expected=$1
  shift
  if bin/tarrowby "$@" 2>stderr.txt; then fail "no error for $*"; fi
  grep -q "$expected" stderr.txt || fail "for $*: $(cat stderr.txt)"
}
expect_error 'Cannot open file missing.TXM' list.txt /pdf bad.pdf missing.TXM
printf '[Txm]\nNum=0\n' >nocopies.TXM
expect_error '个数' list.txt /pdf bad.pdf nocopies.TXM
printf '[Txm]\nH=20\nH2=-20\n' >nopitch.TXM
expect_error '高与高间距' list.txt /pdf bad.pdf nopitch.TXM
expect_error 'Cannot create file' list.txt /pdf /nonexistent/bad.pdf
expect_error '/start' list.txt /pdf bad.pdf /start 0
expect_error '从第 5 个开始' list.txt /pdf bad.pdf sheet.TXM /start 5
[ ! -e bad.pdf ] || fail "a refused layout wrote a PDF"
# Printing with no printer installed says so in one line.
expect_error '没有安装打印机，无法打印' list.txt /pc
cmp -s bin/APP.INI app-ini.before || fail "APP.INI was changed"
echo "PASS"
