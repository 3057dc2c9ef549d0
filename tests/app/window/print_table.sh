#!/usr/bin/env bash
# A table list with a quantity column and caption lines prints the same
# pages through the window ("/p"), without it ("/pc") and to a PDF file
# ("/pdf"): the same codes in the same order, as many times as their rows
# say, and the same texts, on as many pages.
#   print_table.sh TARROWBY DRIVER ZXDECODE
source "$(dirname "$0")/../../e2e/common.sh"
source "$(dirname "$0")/../../e2e/private_cups.sh"
tarrowby=$1
driver=$2
zxdecode=$3

enter_work_folder "$tarrowby" stop_private_cups
export QT_QPA_PLATFORM=offscreen
start_private_cups "$work/cups" tarrowby_table \
  -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
lpadmin -d tarrowby_table

# Code 128 B in blocks readable at 300 dpi whatever the queue's resolution;
# the code from the second column, the quantity from the third, a bold
# caption above and the name below.
cat >bin/APP.INI <<'INI'
[Txm]
Type=6
W=1400
H=600
W1=100
H1=100
W2=40
H2=40
Height=200
Module=6
CodeColumn=Sku
QuantityColumn=Qty
Caption1=No. {Sku}
Caption1Place=Above
Caption1Bold=1
Caption1Size=12
Caption2={Name}
Caption2Align=Left
[TextFont]
Size=10
[Setup]
ShowGrid=0
INI
mkdir app
cp bin/APP.INI app/APP.INI
{
  printf 'Name,Sku,Qty\r\n'
  for ((i = 1; i <= 40; i++)); do
    name="货品$i"
    ((i % 7)) || name="$name, 大号"
    printf '"%s",T%03d,%d\r\n' "$name" "$i" $((i % 3 + 1))
  done
} >goods.csv
for ((i = 1; i <= 40; i++)); do
  for ((n = 0; n < i % 3 + 1; n++)); do printf 'T%03d\n' "$i"; done
done >expected.txt

bin/tarrowby goods.csv /pdf direct.pdf 2>stderr.txt || fail "/pdf: status $? ($(cat stderr.txt))"
bin/tarrowby goods.csv /pc 2>stderr.txt || fail "/pc: status $? ($(cat stderr.txt))"
wait_for_jobs 60
"$driver" "$work/app" goods.csv >window-pages.txt 2>stderr.txt || fail "/p: status $? ($(cat stderr.txt))"
wait_for_jobs 60
shopt -s nullglob
documents=(cups/spool/d*-001)
[ ${#documents[@]} = 2 ] || fail "expected two jobs, found ${#documents[@]}"

pages=$(pdf_pages direct.pdf)
[ "$pages" -ge 2 ] || fail "/pdf wrote $pages pages"
[ "$(cat window-pages.txt)" = "$pages" ] || fail "/p composed $(cat window-pages.txt) pages, /pdf $pages"
decode_pdf "$zxdecode" direct.pdf >decoded-pdf.txt
diff expected.txt decoded-pdf.txt >/dev/null ||
  fail "/pdf decoded: $(diff expected.txt decoded-pdf.txt | head -5)"
# The captions are there: the bold one above and the name below.
pdftotext -raw direct.pdf - | tr -d '\f' | grep -v '^$' >text-pdf.txt
grep -qx 'No. T007' text-pdf.txt || fail "/pdf: no caption 'No. T007'"
grep -qx '货品7, 大号' text-pdf.txt || fail "/pdf: no caption '货品7, 大号'"

for job in 0 1; do
  what=$([ $job = 0 ] && echo /pc || echo /p)
  document=${documents[$job]}
  [ "$(pdf_pages "$document")" = "$pages" ] ||
    fail "$what printed $(pdf_pages "$document") pages, /pdf wrote $pages"
  decode_pdf "$zxdecode" "$document" >decoded.txt
  diff decoded-pdf.txt decoded.txt >/dev/null ||
    fail "$what decoded other codes than /pdf: $(diff decoded-pdf.txt decoded.txt | head -5)"
  pdftotext -raw "$document" - | tr -d '\f' | grep -v '^$' >text.txt
  diff text-pdf.txt text.txt >/dev/null ||
    fail "$what printed other texts than /pdf: $(diff text-pdf.txt text.txt | head -5)"
done
echo "PASS: $pages pages, $(wc -l <expected.txt) labels alike through /p, /pc and /pdf"
