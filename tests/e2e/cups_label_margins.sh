#!/usr/bin/env bash
# The check judges what reaches the paper, on an A4 PostScript queue of a
# private CUPS scheduler at 600 dpi whose margins are 12.7 mm at the top and
# the bottom. The A4 3 x 8 sheet of 70 x 37 mm labels reaches into those
# margins: its first and last rows pass with warnings, and what the driver
# sends, rasterized by ghostscript with the unprintable margins blanked as
# the printer would leave them, still scans: zbarimg, a reader the program
# does not use, reads every code. Symbols wider than their label, a text line
# wholly in the margin fail; a quiet zone in the white margin passes.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/private_cups.sh"
tarrowby=$1

enter_work_folder "$tarrowby" stop_private_cups

/usr/lib/cups/driver/foomatic-db-compressed-ppds cat \
  foomatic-db-compressed-ppds:0/ppd/foomatic-ppd/Generic-PostScript_Printer-Postscript.ppd \
  >generic-ps.ppd 2>/dev/null || fail "the Generic PostScript PPD is missing"
# A4 at 600 dpi: 4960 x 7016 dots; the printable area 18 pt in from the
# sides and 36 pt from the top and the bottom.
grep -q '^\*ImageableArea A4/A4: "18 36 577 806"' generic-ps.ppd || fail "the PPD's A4 margins changed"
start_private_cups "$work/cups" labels -P generic-ps.ppd -o Resolution=600x600dpi -o PageSize=A4
: >device.ps
chmod 0666 device.ps
lpadmin -p labels -v "file://$work/device.ps"

sheet_layout() {
  printf '[Txm]\r\nType=5\r\nModule=6\r\nHeight=300\r\nTextJJ=%s\r\nNum=1\r\n' "$1"
  printf 'Sheet=A4 3×8 70×37 mm\r\n[TextFont]\r\nSize=10\r\n[Setup]\r\nShowGrid=0\r\n'
}
sheet_layout 4 >sheet.Txm
make_codes 48 BOX list.txt
printf 'BOX00001\r\n' >one.txt

status=0
bin/tarrowby list.txt /verify sheet.Txm >report.txt 2>stderr.txt || status=$?
[ "$status" = 0 ] || fail "the A4 sheet: exit status $status ($(head -3 report.txt))"
[ "$(tail -1 report.txt)" = "48 个条形码中有 48 个校验通过" ] || fail "the A4 sheet: $(tail -1 report.txt)"
grep -q '错误' report.txt && fail "the A4 sheet has failures: $(grep 错误 report.txt | head -3)"
# Rows 1 and 8 of each page warn, rows 2 to 7 are clean.
warned=$(awk -F'\t' '$4 == 1 || $4 == 8' report.txt | wc -l)
[ "$warned" = 12 ] || fail "the A4 sheet: $warned edge-row symbols warned: $(head -3 report.txt)"
[ "$(awk -F'\t' 'NF > 1 && $4 != 1 && $4 != 8' report.txt | wc -l)" = 0 ] ||
  fail "the A4 sheet: inner rows warned: $(awk -F'\t' 'NF > 1 && $4 != 1 && $4 != 8' report.txt | head -2)"
grep -q "^1	BOX00001	1	1	1	警告：条码越过了打印机的页边" report.txt ||
  fail "the first row does not warn of the margin: $(head -1 report.txt)"

# Printed: what the driver sends, with the margins blanked, scans.
cp sheet.Txm bin/APP.INI
bin/tarrowby list.txt /pc 2>stderr.txt || fail "/pc: exit status $? ($(cat stderr.txt))"
wait_for_jobs 120
[ -s device.ps ] || fail "the device received nothing ($(tail -3 cups/log/error_log))"
gs -q -dSAFER -dNOPAUSE -dBATCH -dFIXEDRESOLUTION -sDEVICE=pgmraw -r600 -o "page-%d.pgm" device.ps ||
  fail "ghostscript cannot read what the device received"
: >decoded.txt
for page in $(ls page-*.pgm | sort -V); do
  convert "$page" -fill white -draw "rectangle 0,0 4959,299" -draw "rectangle 0,6716 4959,7015" \
    -draw "rectangle 0,0 149,7015" -draw "rectangle 4810,0 4959,7015" blanked.pgm
  zbarimg -q --raw -Sdisable -Scode128.enable blanked.pgm >>decoded.txt || true
done
tr -d '\r' <list.txt | sort >expected.txt
sort decoded.txt | diff expected.txt - >/dev/null ||
  fail "zbarimg read otherwise: $(sort decoded.txt | diff expected.txt - | head -5)"

# A code wider than its label, and one of 40 characters running across both
# edges of its label: they fail, and the neighbour they reach fails too.
printf 'BOX00001\r\nWIDER-THAN-ITS-LABEL-ON-A4-THREE-BY-EIGHT\r\nBOX00003\r\n' >wide.txt
status=0
bin/tarrowby wide.txt /verify sheet.Txm >report.txt 2>stderr.txt || status=$?
[ "$status" = 3 ] || fail "a code wider than its label: exit status $status ($(cat report.txt))"
grep -q "^2	WIDER-THAN-ITS-LABEL-ON-A4-THREE-BY-EIGHT	1	1	2	.*错误：条码（连同空白区）超出了所在的标签" report.txt ||
  fail "a code wider than its label: $(cat report.txt)"
grep -q "^1	BOX00001	.*错误：条码或其空白区与其他条码重叠" report.txt ||
  fail "its neighbour: $(cat report.txt)"

# Bars kept mostly in the top margin: 2 mm of them on paper is too little.
sheet_layout 400 >low-bars.Txm
status=0
bin/tarrowby list.txt /verify low-bars.Txm >report.txt 2>stderr.txt || status=$?
[ "$status" = 3 ] || fail "bars in the margin: exit status $status"
grep -q "^1	BOX00001	1	1	1	错误：条码越过了打印机的页边" report.txt ||
  fail "bars mostly in the margin: $(head -1 report.txt)"

# A text line wholly in the bottom margin under bars that end on the
# printable area's last rows. The text stands a dot below the bars, and
# its height is the font's: the block is moved down a dot at a time until
# the text has left the printable area (page row 6416 at 600 dpi).
found=
for ((top = 5980; top <= 6060; top++)); do
  printf '[Txm]\r\nType=5\r\nModule=6\r\nHeight=300\r\nW=1654\r\nW1=0\r\nH=600\r\nH1=%d\r\n' $top >text.Txm
  printf 'Rows=1\r\nCols=1\r\n[TextFont]\r\nSize=10\r\n[Setup]\r\nShowGrid=0\r\n' >>text.Txm
  bin/tarrowby one.txt /verify text.Txm >report.txt 2>stderr.txt || true
  if grep -q "错误：文字超出了可打印区域" report.txt; then
    found=$top
    break
  fi
done
[ -n "$found" ] || fail "no text line wholly in the margin failed: $(cat report.txt)"
[ "$(head -1 report.txt | cut -f6)" = "错误：文字超出了可打印区域" ] ||
  fail "a text line in the margin, bars on paper: $(head -1 report.txt)"
[ "$(tail -1 report.txt)" = "1 个条形码中有 0 个校验通过" ] || fail "a text line in the margin: $(cat report.txt)"
# One dot higher, the text line is partly on paper: a warning.
sed -i "s/H1=$found/H1=$((found - 1))/" text.Txm
status=0
bin/tarrowby one.txt /verify text.Txm >report.txt 2>stderr.txt || status=$?
[ "$status" = 0 ] || fail "a text line partly in the margin: exit status $status ($(cat report.txt))"
grep -q "警告：文字超出了可打印区域" report.txt || fail "a text line partly in the margin: $(cat report.txt)"

# One symbol whose left quiet zone lies in the white left margin (6.35 mm,
# 150 dots): it passes, prints and scans.
printf '[Txm]\r\nType=5\r\nModule=6\r\nHeight=300\r\nW=900\r\nW1=-40\r\nH=900\r\nH1=200\r\n' >margin.Txm
printf 'Rows=1\r\nCols=1\r\n[Setup]\r\nShowGrid=0\r\n' >>margin.Txm
status=0
bin/tarrowby one.txt /verify margin.Txm >report.txt 2>stderr.txt || status=$?
[ "$status" = 0 ] || fail "a quiet zone in the margin: exit status $status ($(cat report.txt))"
[ "$(cat report.txt)" = "1 个条形码中有 1 个校验通过" ] || fail "a quiet zone in the margin: $(cat report.txt)"
echo "PASS"
