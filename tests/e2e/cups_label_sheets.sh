#!/usr/bin/env bash
# Label sheets of the installed database printed as they are sold, through a
# private CUPS scheduler's Generic PostScript queue whose imageable area is
# the whole paper, read back from ghostscript's raster of what the driver
# sends:
# - 20 sheets drawn at random with a fixed seed, each printed with "/sheet"
#   at 300 and at 600 dpi, outlines asked for: every label's frame lies
#   within half a dot of the template's label, and zbarimg reads every code.
#   A4 is 842 points tall, 7016.67 dots at 600 dpi: the device's rows, counted
#   from the bottom edge, begin a third of a dot above the top one, and a
#   one-dot line drawn on whole dots from the top would cover two rows;
# - on a queue whose PPD gives A4 exactly (595.28 x 841.89 points), on which
#   the spooler centres the job's page of whole points: two A4 sheets at 300
#   and 600 dpi, within half a dot as well;
# - on a queue that turns pages, a grid on A4 at 600 dpi: its frames, turned
#   back, within half a dot of the blocks;
# - a layout made at 600 dpi printed on the 300-dpi queue: the module and the
#   bars are the same millimetres within a dot (whole modules of 3 dots, bars
#   of 200), every code reads and no symbol overlaps another;
# - a sheet with the grid on but outlines not asked for prints no outline;
# - "/sheet" with a part number that is unknown or names two sheets is a
#   usage error (exit status 2) listing the candidates.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/private_cups.sh"
tarrowby=$1
sample=$2
label_edges=$3
zxruns=$4

[ -f /usr/share/libglabels-3.0/templates/paper-sizes.xml ] || {
  echo "SKIP: glabels-data is not installed"
  exit 77
}
enter_work_folder "$tarrowby" stop_private_cups

/usr/lib/cups/driver/foomatic-db-compressed-ppds cat \
  foomatic-db-compressed-ppds:0/ppd/foomatic-ppd/Generic-PostScript_Printer-Postscript.ppd \
  >generic-ps.ppd 2>/dev/null || fail "the Generic PostScript PPD is missing"
grep -q '^\*ImageableArea A4/A4: ' generic-ps.ppd || fail "the PPD has no A4 imageable area"
sed -e 's|^\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: "0 0 595 842"|' \
  -e 's|^\*ImageableArea Letter/US Letter: .*|*ImageableArea Letter/US Letter: "0 0 612 792"|' \
  generic-ps.ppd >edge-to-edge.ppd
grep -q '^\*PaperDimension A4/A4: "595 842"' edge-to-edge.ppd || fail "the PPD's A4 size changed"
grep -q '^\*PaperDimension Letter/US Letter: "612 792"' edge-to-edge.ppd ||
  fail "the PPD's Letter size changed"
start_private_cups "$work/cups" labels -P edge-to-edge.ppd -o Resolution=600x600dpi -o PageSize=A4
: >device.ps
chmod 0666 device.ps
lpadmin -p labels -v "file://$work/device.ps"

# print_on DPI PAPER LIST ARGUMENTS...: one job of "/pc", rasterized into
# page-N.pgm at DPI.
print_on() {
  local dpi=$1 paper=$2 list=$3
  shift 3
  lpadmin -p labels -o "Resolution=${dpi}x${dpi}dpi" -o "PageSize=$paper"
  : >device.ps
  rm -f page-*.pgm
  bin/tarrowby "$list" /pc "$@" 2>stderr.txt || fail "/pc $*: exit status $? ($(cat stderr.txt))"
  wait_for_jobs 120
  [ -s device.ps ] || fail "/pc $*: the device received nothing ($(tail -3 cups/log/error_log))"
  gs -q -dSAFER -dNOPAUSE -dBATCH -dFIXEDRESOLUTION -sDEVICE=pgmraw -r"$dpi" -o "page-%d.pgm" \
    device.ps || fail "/pc $*: ghostscript cannot read what the device received"
}

# decodes_all LIST PAGE...: zbarimg reads exactly the codes of the list.
decodes_all() {
  local list=$1
  shift
  tr -d '\r' <"$list" | sort >expected.txt
  for page in "$@"; do zbarimg -q --raw -Sdisable -Scode128.enable "$page" || true; done |
    sort >decoded.txt
  diff expected.txt decoded.txt >/dev/null
}

# The symbol is the layout's, made at 300 dpi: Code 128 of 2 dots a module
# and bars of 80 dots, small text; the grid and its outlines on paper.
printf '[Txm]\r\nType=5\r\nModule=2\r\nHeight=80\r\nTextJJ=2\r\nResolution=300\r\n' >symbol.Txm
printf '[TextFont]\r\nSize=6\r\n' >>symbol.Txm
printf '[Setup]\r\nShowGrid=1\r\nPrintOutlines=1\r\n' >bin/APP.INI

"$sample" 29 20 >sheets.txt || fail "no sheets drawn from the database (status $?)"
[ "$(wc -l <sheets.txt)" = 20 ] || fail "fewer than 20 sheets drawn: $(cat sheets.txt)"
while IFS=$'\t' read -r brand part cols rows left top pitchx pitchy width height; do
  paper=A4
  grep -q "brand=\"$brand\" part=\"$part\" size=\"US-Letter\"" \
    /usr/share/libglabels-3.0/templates/*.xml && paper=Letter
  : >codes.txt
  for ((i = 1; i <= cols * rows; i++)); do printf 'L%03d\r\n' $i >>codes.txt; done
  for dpi in 300 600; do
    print_on $dpi $paper codes.txt symbol.Txm /sheet "$brand $part"
    [ "$(ls page-*.pgm | wc -l)" = 1 ] || fail "$brand $part at $dpi dpi: $(ls page-*.pgm | wc -l) pages"
    "$label_edges" edges page-1.pgm $dpi "$cols" "$rows" "$left" "$top" "$pitchx" "$pitchy" \
      "$width" "$height" >edges.txt ||
      fail "$brand $part at $dpi dpi: labels off their place: $(head -5 edges.txt)"
    decodes_all codes.txt page-1.pgm ||
      fail "$brand $part at $dpi dpi: zbarimg read otherwise: $(diff expected.txt decoded.txt | head -5)"
    echo "$brand $part ($paper, $cols x $rows) at $dpi dpi: $(tail -1 edges.txt), every code read"
  done
done <sheets.txt

# A queue whose PPD gives A4 exactly, 595.28 x 841.89 points, as the PPDs
# CUPS makes for driverless printers do: the job's page is whole points, so
# the spooler centres it on the sheet; two A4 sheets still land within half
# a dot at 300 and at 600 dpi.
sed -e 's|^\*PaperDimension A4/A4: .*|*PaperDimension A4/A4: "595.28 841.89"|' \
  -e 's|^\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: "0 0 595.28 841.89"|' \
  -e 's|PageSize\[595 842\]|PageSize[595.28 841.89]|' edge-to-edge.ppd >exact-a4.ppd
grep -q '^\*PaperDimension A4/A4: "595.28 841.89"' exact-a4.ppd || fail "no exact A4 made"
lpadmin -p labels -P exact-a4.ppd 2>/dev/null
exact=0
while IFS=$'\t' read -r brand part cols rows left top pitchx pitchy width height; do
  grep -q "brand=\"$brand\" part=\"$part\" size=\"US-Letter\"" \
    /usr/share/libglabels-3.0/templates/*.xml && continue
  : >codes.txt
  for ((i = 1; i <= cols * rows; i++)); do printf 'L%03d\r\n' $i >>codes.txt; done
  for dpi in 300 600; do
    print_on $dpi A4 codes.txt symbol.Txm /sheet "$brand $part"
    "$label_edges" edges page-1.pgm $dpi "$cols" "$rows" "$left" "$top" "$pitchx" "$pitchy" \
      "$width" "$height" >edges.txt ||
      fail "$brand $part, exact A4 at $dpi dpi: labels off their place: $(head -5 edges.txt)"
    decodes_all codes.txt page-1.pgm || fail "$brand $part, exact A4 at $dpi dpi: zbarimg read otherwise"
    echo "$brand $part on an exact A4 at $dpi dpi: $(tail -1 edges.txt), every code read"
  done
  exact=$((exact + 1))
  [ $exact = 2 ] && break
done <sheets.txt
[ $exact = 2 ] || fail "fewer than two A4 sheets drawn for the exact A4"
lpadmin -p labels -P edge-to-edge.ppd 2>/dev/null

# A queue that turns pages, A4 at 600 dpi: the page is composed turned and
# the job asks for it turned a quarter to the left, so that its top and left
# edges fall on the device's left and bottom edges, where the device counts
# its dots from. The grid's frames, turned back, lie within half a dot of the
# blocks as well.
printf '[Txm]\r\nType=5\r\nModule=3\r\nHeight=200\r\nW=1001\r\nH=401\r\nW1=51\r\nH1=51\r\n' >grid.Txm
printf 'W2=20\r\nH2=20\r\nCols=6\r\nRows=11\r\n[Setup]\r\nShowGrid=1\r\n' >>grid.Txm
printf '[Setup]\r\nShowGrid=1\r\n' >bin/APP.INI
make_codes 66 TURN turned.txt
lpadmin -p labels -o orientation-requested-default=4
print_on 600 A4 turned.txt grid.Txm
lpadmin -p labels -o orientation-requested-default=3
convert page-1.pgm -rotate 90 turned.pgm || fail "turned: ImageMagick cannot turn the page"
nm() { awk -v d="$1" 'BEGIN { printf "%.3f", d * 25400000 / 600 }'; }
"$label_edges" edges turned.pgm 600 6 11 "$(nm 51)" "$(nm 51)" "$(nm 1021)" "$(nm 421)" \
  "$(nm 1001)" "$(nm 401)" >edges.txt || fail "turned: frames off their place: $(head -5 edges.txt)"
decodes_all turned.txt turned.pgm || fail "turned: zbarimg read otherwise"
echo "turned A4 at 600 dpi: $(tail -1 edges.txt), every code read"

# Made at 600 dpi, printed at 300 on Letter, which the PPD has exactly: module
# 6 and bars of 400 dots become 3 and 200, the same 0.254 mm and 33.9 mm
# (the bars take the dot of their bottom edge as well). The grid is on,
# outlines are not asked for: the sheet's labels get no frame on paper.
printf '[Txm]\r\nType=5\r\nModule=6\r\nHeight=400\r\nTextJJ=4\r\nResolution=600\r\n' >made-at-600.Txm
printf 'Sheet=Letter 3×10 2⅝×1 in\r\n[TextFont]\r\nSize=10\r\n' >>made-at-600.Txm
printf '[Setup]\r\nShowGrid=1\r\n' >bin/APP.INI
make_codes 30 BOX list.txt
print_on 300 Letter list.txt made-at-600.Txm
grep -q '错误' stderr.txt && fail "600 dpi on 300: the checks failed: $(grep 错误 stderr.txt | head -3)"
decodes_all list.txt page-1.pgm || fail "600 dpi on 300: zbarimg read otherwise"
decode_on_whole_modules "$zxruns" 3 "600 dpi on 300" page-1.pgm
read -r row_run column_run < <("$label_edges" runs page-1.pgm)
[ "$column_run" -ge 200 ] && [ "$column_run" -le 201 ] ||
  fail "600 dpi on 300: bars $column_run dots tall, not 200 + 1"
# A frame would run a label's width, 787 dots; the widest bar is 12.
[ "$row_run" -lt 100 ] || fail "a sheet without outlines asked for: a line of $row_run dots on paper"
echo "600 dpi on 300: whole modules of 3 dots, bars of $column_run dots, no outline"

# The same sheet with outlines asked for: they are there (the control).
printf '[Setup]\r\nShowGrid=1\r\nPrintOutlines=1\r\n' >bin/APP.INI
print_on 300 Letter list.txt made-at-600.Txm
read -r row_run column_run < <("$label_edges" runs page-1.pgm)
[ "$row_run" -ge 780 ] || fail "outlines asked for: the longest line is $row_run dots"

# Unknown and ambiguous names are usage errors with the candidates.
status=0
bin/tarrowby list.txt /pc /sheet NOSUCH-4711 >out.txt 2>err.txt || status=$?
[ "$status" = 2 ] || fail "an unknown sheet: exit status $status ($(cat err.txt))"
grep -q '没有型号为“NOSUCH-4711”的标签纸' err.txt || fail "an unknown sheet: $(cat err.txt)"
status=0
bin/tarrowby list.txt /verify /sheet 3651 >out.txt 2>err.txt || status=$?
[ "$status" = 2 ] || fail "an ambiguous sheet: exit status $status ($(cat err.txt))"
grep -q '^  Avery 3651' err.txt && grep -q '^  Zweckform 3651' err.txt ||
  fail "an ambiguous sheet does not list both: $(cat err.txt)"
[ -s out.txt ] && fail "an ambiguous sheet still verified: $(cat out.txt)"
[ -z "$(lpstat -o 2>/dev/null)" ] || fail "a usage error sent a job"
echo "PASS"
