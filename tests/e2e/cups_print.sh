#!/usr/bin/env bash
# tarrowby LIST /pc prints on the default printer of a private CUPS
# scheduler, without a display; the job's document, kept in the spool
# folder, is read back with poppler and ZXing.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/private_cups.sh"
tarrowby=$1
zxdecode=$2

enter_work_folder "$tarrowby" stop_private_cups

start_private_cups "$work/cups" tarrowby-test \
  -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd

# Blocks that the queue's 600 or 1200 dots per inch leave readable at 300.
cat >bin/APP.INI <<'INI'
[Txm]
Type=5
W=2000
H=600
W1=100
H1=100
Height=300
Module=8
FontSize=10
[Setup]
ShowGrid=0
INI
cp bin/APP.INI app-ini.before
make_codes 120 CUPS list.txt

bin/tarrowby list.txt /pc 2>stderr.txt || fail "exit status $? ($(cat stderr.txt))"
wait_for_jobs 60
completed=$(lpstat -W completed -o tarrowby-test | wc -l)
[ "$completed" = 1 ] || fail "expected one completed job, found $completed"

document=$(ls cups/spool/d*-001)
[ "$(pdf_pages "$document")" -ge 2 ] || fail "the job holds $(pdf_pages "$document") pages"
pdfinfo "$document" | grep -q '打印条形码' || fail "job title: $(pdfinfo "$document" | grep Title)"
decode_pdf "$zxdecode" "$document" >decoded.txt
tr -d '\r' <list.txt >expected.txt
diff expected.txt decoded.txt >/dev/null || fail "decoded codes differ: $(diff expected.txt decoded.txt | head -5)"
cmp -s bin/APP.INI app-ini.before || fail "APP.INI was changed"

# With /verify a list with one symbol that cannot be drawn (a letter in an
# EAN-13) sends nothing to the queue; without it, the same list prints and
# the run ends with status 5.
printf '[Txm]\r\nType=14\r\nW=1000\r\nH=500\r\nModule=4\r\nHeight=300\r\n[Setup]\r\nShowGrid=0\r\n' >bin/APP.INI
printf '4006381333931\r\n400638133393X\r\n' >ean.txt
status=0
bin/tarrowby ean.txt /pc /verify >stdout.txt 2>stderr.txt || status=$?
[ "$status" = 3 ] || fail "/pc /verify: exit status $status ($(cat stderr.txt))"
grep -q "400638133393X" stderr.txt || fail "/pc /verify did not tell the failure: $(cat stderr.txt)"
wait_for_jobs 60
jobs=$(lpstat -W all -o tarrowby-test | wc -l)
[ "$jobs" = 1 ] || fail "/pc /verify with a failure sent a job: $jobs jobs"
status=0
bin/tarrowby ean.txt /pc 2>stderr.txt || status=$?
[ "$status" = 5 ] || fail "/pc without /verify: exit status $status ($(cat stderr.txt))"
wait_for_jobs 60
jobs=$(lpstat -W all -o tarrowby-test | wc -l)
[ "$jobs" = 2 ] || fail "/pc without /verify: $jobs jobs"

# When every symbol reads, /pc /verify prints the whole list once, as one job.
printf '4006381333931\r\n9780201379624\r\n' >good.txt
bin/tarrowby good.txt /pc /verify >stdout.txt 2>stderr.txt || fail "/pc /verify: exit status $? ($(cat stderr.txt))"
wait_for_jobs 60
jobs=$(lpstat -W all -o tarrowby-test | wc -l)
[ "$jobs" = 3 ] || fail "/pc /verify of good codes: $jobs jobs"
document=$(ls cups/spool/d*-001 | sort | tail -1)
decode_pdf "$zxdecode" "$document" >decoded.txt
tr -d '\r' <good.txt >expected.txt
diff expected.txt decoded.txt >/dev/null || fail "/pc /verify printed: $(diff expected.txt decoded.txt | head -5)"
echo "PASS"
