#!/usr/bin/env bash
# The README's first example, run as written (the built program standing in
# for ./run.sh) in a copy of the examples: ZXing reads every code of the list
# from the PDF, in order. Then the A4 and Letter layouts on a 600 dpi queue
# with that paper: every code again. The grid switch is off: the frames it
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

# Sheets of 3 x 8 labels on a 600 dpi printer with A4 or Letter paper.
start_private_cups "$work/cups" tarrowby-examples \
  -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd -o Resolution=600dpi
for sheet in a4:A4 letter:Letter; do
  layout=examples/${sheet%%:*}-3x8-600dpi.Txm
  lpadmin -p tarrowby-examples -o PageSize="${sheet#*:}"
  bin/tarrowby examples/codes.txt /pdf sheet.pdf "$layout" 2>stderr.txt ||
    fail "$layout: exit status $? ($(cat stderr.txt))"
  [ "$(pdf_pages sheet.pdf)" = 2 ] || fail "$layout: $(pdf_pages sheet.pdf) pages, expected 2"
  decoded sheet.pdf 600 >decoded.txt
  diff expected.txt decoded.txt >/dev/null || fail "$layout: $(diff expected.txt decoded.txt | head -5)"
done
echo PASS
