#!/usr/bin/env bash
# Table lists through whole runs: a CSV with quoted commas and line breaks,
# Chinese names, a header and a quantity column prints every code as often
# as its row says, with its captions above and below its own symbol inside
# its label; bad rows are all told at once before anything is written;
# codes the symbology refuses are told first and print without bars; and a
# list comes from standard input.
source "$(dirname "$0")/common.sh"
tarrowby=$1

enter_work_folder "$tarrowby"

# zbar_pdf PDF: every code zbar reads from ghostscript's rendering of every
# page at 300 dpi, where a module of 3 dots is 3 pixels, one a line. zbar
# tells a text once a picture, so each label (520 x 280 dots with its gaps,
# from 40, 40) is a picture of its own.
zbar_pdf() {
  rm -rf pages && mkdir pages
  gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pgmraw -r300 -sOutputFile=pages/%03d.pgm "$1"
  local page
  for page in pages/*.pgm; do
    convert "$page" -crop 2080x3360+40+40 +repage -crop 520x280 +repage "${page%.pgm}-%02d.pgm"
    rm "$page"
  done
  zbarimg --quiet --raw -Sdisable -Scode128.enable -Sean13.enable pages/*.pgm 2>/dev/null || true
}

# A4 at 300 dpi, blocks of 500 x 280 dots from margins of 40, 20 apart:
# 4 columns, 12 rows. Code 128 B, captions above (bold) and below.
cat >table.Txm <<'INI'
[Txm]
Type=6
W=500
H=260
W1=40
H1=40
W2=20
H2=20
Height=100
Module=3
CodeColumn=Code
QuantityColumn=Qty
Caption1=No. {1}
Caption1Place=Above
Caption1Bold=1
Caption2={Name}
Caption2Size=7
[TextFont]
Size=8
INI

# 1,000 rows; every seventh name holds a comma, every eleventh a line break,
# every thirteenth a doubled quote; quantities 1 to 3.
{
  printf 'Code,Name,Qty\r\n'
  for ((i = 1; i <= 1000; i++)); do
    name="货品$i"
    ((i % 7)) || name="$name, 大号"
    ((i % 11)) || name="$name"$'\n'"第二行"
    ((i % 13)) || name="$name \"\"特\"\""
    printf 'T%04d,"%s",%d\r\n' "$i" "$name" $((i % 3 + 1))
  done
} >goods.csv
# What each label must show: code, quantity, the name on one line.
for ((i = 1; i <= 1000; i++)); do
  name="货品$i"
  ((i % 7)) || name="$name, 大号"
  ((i % 11)) || name="$name 第二行"
  ((i % 13)) || name="$name \"特\""
  printf 'T%04d\t%d\t%s\n' "$i" $((i % 3 + 1)) "$name"
done >expected-rows.txt

bin/tarrowby goods.csv /pdf goods.pdf table.Txm /paper A4 /dpi 300 2>stderr.txt ||
  fail "table /pdf: status $? ($(head -5 stderr.txt))"

# Every code decodes (zbar, which the program does not use) as many times as its quantity says.
zbar_pdf goods.pdf | sort | uniq -c | awk '{ print $2 "\t" $1 }' >decoded.txt
cut -f1,2 expected-rows.txt >expected.txt
diff expected.txt decoded.txt >/dev/null ||
  fail "decoded counts differ: $(diff expected.txt decoded.txt | head -5)"

# Every word lies wholly inside one label; in each label, top to bottom, the
# caption above, a bar height of space (the symbol), the code's own text and
# the name below (lines in the order of their middles: glyph boxes overlap).
pdftotext -bbox goods.pdf - | awk '
  /<page / { ++page }
  /<word / {
    match($0, /xMin="[^"]*"/); x0 = substr($0, RSTART + 6, RLENGTH - 7) * 300 / 72
    match($0, /yMin="[^"]*"/); y0 = substr($0, RSTART + 6, RLENGTH - 7) * 300 / 72
    match($0, /xMax="[^"]*"/); x1 = substr($0, RSTART + 6, RLENGTH - 7) * 300 / 72
    match($0, /yMax="[^"]*"/); y1 = substr($0, RSTART + 6, RLENGTH - 7) * 300 / 72
    word = $0; sub(/.*">/, "", word); sub(/<\/word>.*/, "", word)
    gsub(/&quot;/, "\"", word); gsub(/&amp;/, "\\&", word)
    col = int((x0 - 40) / 520); row = int((y0 - 40) / 280)
    left = 40 + col * 520; top = 40 + row * 280
    if (x0 < left - 0.5 || x1 > left + 500.5 || y0 < top - 0.5 || y1 > top + 260.5) {
      print "OUTSIDE " page " " word; next
    }
    printf "%d\t%03d\t%d\t%08.2f\t%08.2f\t%s\n", page, row, col, (y0 + y1) / 2, x0, word
  }' | sort -t$'\t' -k1,1n -k2,2n -k3,3n -k4,4n >words.txt
grep -q OUTSIDE words.txt && fail "words outside their labels: $(grep OUTSIDE words.txt | head -3)"
awk -F'\t' '
  # The words of line l, left to right.
  function joined(l,   i, j, best, out, used) {
    out = ""
    for (i = 1; i <= count[l]; ++i) {
      best = 0
      for (j = 1; j <= count[l]; ++j)
        if (!((l, j) in used) && (best == 0 || x[l, j] < x[l, best])) best = j
      used[l, best] = 1
      out = out (i > 1 ? " " : "") word[l, best]
    }
    return out
  }
  function flush(   l) {
    if (key == "") return
    for (l = 1; l <= lines; ++l) text[l] = joined(l)
    if (lines != 3) { print "LINES " key " " lines ": " text[1] "|" text[2] "|" text[3]; return }
    if (text[1] != "No. " text[2]) print "ABOVE " key ": " text[1] " over " text[2]
    # The bars (100 dots) stand between the caption above and the code text.
    if (middle[2] - middle[1] < 100) print "GAP " key ": " middle[2] - middle[1]
    print text[2] "\t" text[3]
  }
  {
    k = $1 "/" $2 "/" $3
    if (k != key) { flush(); key = k; lines = 0 }
    # The glyphs of other fonts (Chinese, digits) on one line have their
    # middles a few dots apart; lines are 30 dots or more apart.
    if (lines == 0 || $4 - middle[lines] > 16) { ++lines; count[lines] = 0; middle[lines] = $4 }
    ++count[lines]; x[lines, count[lines]] = $5; word[lines, count[lines]] = $6
  }
  END { flush() }' words.txt >labels.txt
grep -qE '^(LINES|ABOVE|GAP) ' labels.txt &&
  fail "labels out of order: $(grep -E '^(LINES|ABOVE|GAP) ' labels.txt | head -3)"
# poppler splits a line into words where it likes: blanks are not compared.
sort labels.txt | uniq -c | sed -E 's/^ *([0-9]+) ([^\t]*)\t(.*)$/\2\t\1\t\3/' |
  awk -F'\t' -v OFS='\t' '{ gsub(/ /, "", $3); print }' >shown.txt
tr -d ' ' <expected-rows.txt >expected-shown.txt
diff expected-shown.txt shown.txt >/dev/null ||
  fail "captions differ: $(diff expected-shown.txt shown.txt | head -5)"

# Bad rows: a missing column, a quantity of 0, an unterminated quote; all
# told with line and column, status 1, no file.
printf 'Code,Name,Qty\nA1,x,1\nA2,y\nA3,z,0\nA4,"w\nx",2\nA5,"open,1\nA6,v,1\n' >bad.csv
status=0
bin/tarrowby bad.csv /pdf bad.pdf table.Txm 2>stderr.txt || status=$?
[ "$status" = 1 ] || fail "bad rows: status $status ($(cat stderr.txt))"
[ ! -e bad.pdf ] || fail "bad rows: a PDF was written"
for told in "第 3 行第 3 列（“”）：这一行没有“Qty”这一列" \
  "第 4 行第 3 列（“0”）：数量应为 1 到 9999 的整数" \
  "第 7 行第 2 列（“”）：引号没有结束"; do
  grep -qF "$told" stderr.txt || fail "bad rows: not told: $told ($(cat stderr.txt))"
done

# A plain list with per-line quantities: every bad quantity is told, not
# only the first, and nothing is written.
printf '[Setup]\nPerLineQuantity=1\n' >bin/APP.INI
printf 'P1\t2\nP2\t0\nP3\nP4\tx\n' >quantities.txt
printf '[Txm]\nType=6\n' >quantities.Txm
status=0
bin/tarrowby quantities.txt /pdf quantities.pdf quantities.Txm 2>stderr.txt || status=$?
[ "$status" = 1 ] && [ ! -e quantities.pdf ] || fail "bad quantities: status $status ($(cat stderr.txt))"
[ "$(grep -c '^第 . 行' stderr.txt)" = 2 ] || fail "bad quantities: $(cat stderr.txt)"
for told in "第 2 行第 2 列（“0”）" "第 4 行第 2 列（“x”）"; do
  grep -qF "$told" stderr.txt || fail "bad quantities: not told: $told ($(cat stderr.txt))"
done
rm bin/APP.INI

# Refused codes among good ones: told first, written without bars, status 5.
printf '[Txm]\nType=14\nW=500\nH=260\nW1=40\nH1=40\nW2=20\nH2=20\nHeight=120\nModule=3\n' >ean.Txm
printf 'EAN\n4006381333931\n40063813339AB\n4006381333932\n9780201379624\n' >ean.csv
status=0
bin/tarrowby ean.csv /pdf ean.pdf ean.Txm /paper A4 /dpi 300 2>stderr.txt || status=$?
[ "$status" = 5 ] || fail "refused codes: status $status ($(cat stderr.txt))"
grep -v '^QStandardPaths' stderr.txt | head -2 | grep -q '^第 3 行第 1 列（“40063813339AB”）' ||
  fail "refused codes: letters not told first: $(cat stderr.txt)"
grep -v '^QStandardPaths' stderr.txt | head -2 | grep -q '^第 4 行第 1 列（“4006381333932”）.*1' ||
  fail "refused codes: check digit not told first: $(cat stderr.txt)"
[ "$(zbar_pdf ean.pdf | sort | tr '\n' ' ')" = "4006381333931 9780201379624 " ] ||
  fail "refused codes: decoded $(zbar_pdf ean.pdf | tr '\n' ' ')"
status=0
bin/tarrowby ean.csv /pdf ean-verified.pdf ean.Txm /verify 2>stderr.txt || status=$?
[ "$status" = 3 ] && [ ! -e ean-verified.pdf ] || fail "refused codes with /verify: status $status"

# Standard input: a plain list, and a table when the layout says so.
printf '[Txm]\nType=6\nW=500\nH=260\nW1=40\nH1=40\nW2=20\nH2=20\nHeight=100\nModule=3\n' >plain.Txm
printf 'A1\nA2\n' | bin/tarrowby - /pdf stdin.pdf plain.Txm /paper A4 /dpi 300 2>stderr.txt ||
  fail "standard input: status $? ($(cat stderr.txt))"
[ "$(zbar_pdf stdin.pdf | sort | tr '\n' ' ')" = "A1 A2 " ] ||
  fail "standard input: decoded $(zbar_pdf stdin.pdf | tr '\n' ' ')"
printf 'Table=CSV\nQuantityColumn=2\n' >>plain.Txm
printf 'Code;Qty\nB1;2\nB2;1\n' | bin/tarrowby - /pdf stdin.pdf plain.Txm /paper A4 /dpi 300 2>stderr.txt ||
  fail "table on standard input: status $? ($(cat stderr.txt))"
[ "$(zbar_pdf stdin.pdf | sort | tr '\n' ' ')" = "B1 B1 B2 " ] ||
  fail "table on standard input: decoded $(zbar_pdf stdin.pdf | tr '\n' ' ')"
echo PASS
