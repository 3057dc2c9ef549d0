#!/usr/bin/env bash
# tarrowby LIST /verify, and /verify after the arguments of /pdf and /pc:
# every symbol read back from the dots the printer would print.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/private_cups.sh"
tarrowby=$1

enter_work_folder "$tarrowby" 'stop_private_cups 2>/dev/null'

# The default layout (100 x 100-dot blocks 20 dots apart) with Code 128 and
# 8-character codes: every symbol runs into its neighbours.
printf '[Txm]\r\nType=5\r\n' >bin/APP.INI
make_codes 30 ABC list.txt
status=0
bin/tarrowby list.txt /verify >report.txt 2>stderr.txt || status=$?
[ "$status" = 3 ] || fail "crowded layout: exit status $status ($(cat stderr.txt))"
[ "$(tail -1 report.txt)" = "30 个条形码中有 0 个校验通过" ] || fail "crowded summary: $(tail -1 report.txt)"
[ "$(grep -c '与其他条码重叠' report.txt)" = 30 ] || fail "not every symbol told as overlapping: $(head -3 report.txt)"
grep -q "^7	ABC00007	1	1	7	.*错误：条码或其空白区与其他条码重叠" report.txt || fail "line, code, page, row, column: $(sed -n 7p report.txt)"

# A good 3 x 8 sheet of the same codes on the no-printer page.
cat >sheet.TXM <<'INI'
[Txm]
Type=5
W=300
W1=20
W2=20
H=150
H1=60
H2=30
Cols=3
Rows=8
Height=70
Module=2
INI
status=0
bin/tarrowby list.txt /verify sheet.TXM >report.txt 2>stderr.txt || status=$?
[ "$status" = 0 ] || fail "good sheet: exit status $status ($(head -3 report.txt))"
[ "$(cat report.txt)" = "30 个条形码中有 30 个校验通过" ] || fail "good sheet: $(head -3 report.txt)"

# One code that EAN-13 cannot draw: /pdf ... /verify leaves the old PDF as
# it was, /pdf alone writes it and tells the failure on standard error.
sed -e 's/Type=5/Type=14/' sheet.TXM >ean.TXM
printf '4006381333931\r\n400638133393X\r\n' >ean.txt
echo "old file" >out.pdf
cp out.pdf out.before
status=0
bin/tarrowby ean.txt /pdf out.pdf ean.TXM /verify >stdout.txt 2>stderr.txt || status=$?
[ "$status" = 3 ] || fail "/pdf /verify: exit status $status ($(cat stderr.txt))"
cmp -s out.pdf out.before || fail "/pdf /verify changed the old PDF"
[ ! -s stdout.txt ] || fail "/pdf /verify wrote to standard output"
grep -q "^2	400638133393X	1	1	2	错误：条码无法绘制 (EAN-13 只能包含数字 0 到 9)" stderr.txt ||
  fail "/pdf /verify: $(cat stderr.txt)"

# Written all the same, but a symbol that could not be drawn is no success:
# status 5, the symbol listed, then the count.
status=0
bin/tarrowby ean.txt /pdf out.pdf ean.TXM 2>stderr.txt || status=$?
[ "$status" = 5 ] || fail "/pdf with a code it cannot draw: exit status $status ($(cat stderr.txt))"
[ "$(pdf_pages out.pdf)" = 1 ] || fail "/pdf wrote no PDF"
grep -q "^2	400638133393X	1	1	2	错误：条码无法绘制" stderr.txt ||
  fail "/pdf did not list the symbol: $(cat stderr.txt)"
[ "$(tail -1 stderr.txt)" = "已完成，但有 1 个条形码无法绘制" ] || fail "/pdf: $(tail -1 stderr.txt)"

# A negative bar height cannot be composed: refused before anything is
# drawn, with the field and its range, by /verify and /pdf alike.
sed -e 's/Height=70/Height=-100/' sheet.TXM >negative.TXM
for args in "/verify negative.TXM" "/pdf negative.pdf negative.TXM"; do
  status=0
  bin/tarrowby list.txt $args >report.txt 2>stderr.txt || status=$?
  [ "$status" = 1 ] || fail "negative bar height, $args: exit status $status ($(head -3 stderr.txt))"
  grep -qF "版面的高度（Height）为 -100" stderr.txt || fail "negative bar height, $args: $(cat stderr.txt)"
done
[ ! -e negative.pdf ] || fail "a negative bar height wrote a PDF"

# Code 128 carries Latin-1: read back as the text it encodes (Type 24 is
# Code 128 with automatic code sets), in either language's report.
printf '\xc3\xa9\xc3\xa0\xc3\xbc\r\n\xc3\x86r\xc3\xb8\r\n' >latin1.txt
sed -e 's/Type=5/Type=24/' sheet.TXM >auto.TXM
status=0
bin/tarrowby latin1.txt /verify auto.TXM >report.txt 2>stderr.txt || status=$?
[ "$status" = 0 ] || fail "Latin-1 Code 128: exit status $status ($(cat report.txt))"
[ "$(cat report.txt)" = "2 个条形码中有 2 个校验通过" ] || fail "Latin-1 Code 128: $(cat report.txt)"

# /pc /verify refuses before it reaches the printer: no job is made.
printf '[Txm]\r\nType=14\r\nW=300\r\nH=150\r\nHeight=70\r\n' >bin/APP.INI
start_private_cups "$work/cups" tarrowby-verify
status=0
bin/tarrowby ean.txt /pc /verify >/dev/null 2>stderr.txt || status=$?
[ "$status" = 3 ] || fail "/pc /verify: exit status $status ($(cat stderr.txt))"
[ -z "$(lpstat -W all -o tarrowby-verify)" ] || fail "/pc /verify made a job: $(lpstat -W all -o)"
echo "verify_run: ok"
