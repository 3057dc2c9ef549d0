#!/usr/bin/env bash
# The README's first example, run as written (the built program standing in
# for ./run.sh) in a copy of the examples: ZXing reads every code of the list
# from the PDF, in order. Then the A4 example without a printer: an A4 page
# with every code on its label. Then the A4 and Letter layouts on a 600 dpi
# queue with that paper: every code again. The grid switch is off: the frames it
# draws join all symbols of a page into one for the decoder's search.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/private_cups.sh"
tarrowby=$1
zxdecode=$2
repo=$(cd "$(dirname "$0")/../.." && pwd)

enter_work_folder "$tarrowby" 'stop_private_cups 2>/dev/null'
cp -r "$repo/examples" examples
cp "$repo/README.md" .
printf '[Setup]\nShowGrid=0\n' >bin/APP.INI
tr -d '\r' <examples/codes.txt >expected.txt

# decoded PDF [DPI]: the codes read from the PDF. The decoder's search may
# read one symbol twice in a row; the codes of the list are all different,
# so a repeat next to itself is never a second symbol.
decoded() {
  decode_pdf "$zxdecode" "$@" | uniq
}

# The README's commands that run an example, each with what it writes.
mapfile -t commands < <(grep -m1 -E "^\./run\.sh examples/.* /pdf " README.md | sed 's/ *#.*//')
[ ${#commands[@]} -ge 1 ] || fail "no example command in the README"
for command in "${commands[@]}"; do
  eval "set -- ${command#./run.sh }"
  bin/tarrowby "$@" 2>stderr.txt || fail "$command: exit status $? ($(cat stderr.txt))"
  pdf=$3
  [ "$(pdf_pages "$pdf")" = 2 ] || fail "$command: $(pdf_pages "$pdf") pages, expected 2"
  decoded "$pdf" >decoded.txt
  diff expected.txt decoded.txt >/dev/null || fail "$command: $(diff expected.txt decoded.txt | head -5)"
done

# Without a printer the A4 example's sheet is the page: every code on the
# label the sheet has for it (3 x 8 labels of 70 x 37 mm, 0.5 mm from the
# top), each label's piece of the page read alone by zbar.
bin/tarrowby examples/codes.txt /pdf a4.pdf examples/a4-3x8-600dpi.Txm 2>stderr.txt ||
  fail "A4 without a printer: exit status $? ($(cat stderr.txt))"
# Qt's own warning of a session without XDG_RUNTIME_DIR is not ours.
! grep -v '^QStandardPaths: ' stderr.txt || fail "A4 without a printer said more"
pdfinfo a4.pdf | grep -q '^Page size: *595.276 x 841.89 pts (A4)' || fail "not an A4 page: $(pdfinfo a4.pdf)"
[ "$(pdf_pages a4.pdf)" = 2 ] || fail "A4 without a printer: $(pdf_pages a4.pdf) pages"
pdftoppm -r 300 -gray a4.pdf a4
for ((label = 0; label < 48; label++)); do
  page=$((label / 24 + 1)) row=$((label % 24 / 3)) column=$((label % 3))
  # Millimetres to dots at 300 dpi, 1 mm inside the label's edges.
  x=$(((column * 70 + 1) * 300 * 10 / 254)) y=$(((row * 370 + 5 + 10) * 300 / 254))
  convert a4-$page.pgm -crop "$((68 * 300 * 10 / 254))x$((35 * 300 * 10 / 254))+$x+$y" +repage label.pgm
  read_code=$(zbarimg -q --raw label.pgm 2>/dev/null || true)
  [ "$read_code" = "$(sed -n "$((label + 1))p" expected.txt)" ] ||
    fail "label $((label + 1)) (page $page, row $((row + 1)), column $((column + 1))) holds '$read_code'"
done

# Ghostscript reads the same PDF: every code once.
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -r300 -sOutputFile=gs-%d.pgm a4.pdf
zbarimg -q --raw gs-*.pgm 2>/dev/null | sort | diff - <(sort expected.txt) >/dev/null ||
  fail "A4 without a printer, rendered by ghostscript: $(zbarimg -q --raw gs-*.pgm 2>/dev/null | wc -l) codes"

# The sheets on a 600 dpi printer with A4 or Letter paper.
start_private_cups "$work/cups" tarrowby-examples \
  -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd -o Resolution=600dpi
for sheet in a4-3x8:A4 letter-3x10:Letter; do
  layout=examples/${sheet%%:*}-600dpi.Txm
  lpadmin -p tarrowby-examples -o PageSize="${sheet#*:}"
  bin/tarrowby examples/codes.txt /pdf sheet.pdf "$layout" 2>stderr.txt ||
    fail "$layout: exit status $? ($(cat stderr.txt))"
  [ "$(pdf_pages sheet.pdf)" = 2 ] || fail "$layout: $(pdf_pages sheet.pdf) pages, expected 2"
  decoded sheet.pdf 600 >decoded.txt
  diff expected.txt decoded.txt >/dev/null || fail "$layout: $(diff expected.txt decoded.txt | head -5)"
done
echo PASS
