#!/usr/bin/env bash
# tarrowby LIST /pdf OUT.pdf without a display: the pages come back from the
# PDF through poppler and ZXing, every code in order, the texts with them.
source "$(dirname "$0")/common.sh"
tarrowby=$1
zxdecode=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
install_program "$tarrowby" "$work/bin"
cd "$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export CUPS_SERVER="$work/no-printer.sock"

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
[ ! -e bad.pdf ] || fail "a refused layout wrote a PDF"
# Printing with no printer installed fails with the printer's error.
expect_error 'Printer selected is not valid' list.txt /pc
cmp -s bin/APP.INI app-ini.before || fail "APP.INI was changed"
echo "PASS"
