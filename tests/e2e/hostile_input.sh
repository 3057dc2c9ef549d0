#!/usr/bin/env bash
# tarrowby LIST /pdf and /verify fed what a careless or hostile user hands
# over: layouts whose values cannot be composed, pipes, devices, folders and
# huge files as the list or the layout, outputs that are the inputs or a
# pipe planted in a shared folder, lists in a mixed or unmarked encoding,
# blank lines, runs killed outright, and texts whose glyphs and characters
# do not pair one to one.
source "$(dirname "$0")/common.sh"
tarrowby=$1
zxdecode=$2

enter_work_folder "$tarrowby"
printf '[Txm]\nType=5\nW=400\nH=200\nHeight=70\n[Setup]\nShowGrid=0\n' >bin/APP.INI
printf 'ABC1\r\nABC2\r\nABC3\r\nABC4\r\n' >list.txt

# run_status ARGS...: the exit status; standard output in stdout.txt, standard
# error in stderr.txt.
run_status() {
  local status=0
  timeout 10 bin/tarrowby "$@" >stdout.txt 2>stderr.txt || status=$?
  echo "$status"
}

# A layout is refused with the field and its bounds when a value cannot be
# composed, and composed and checked truly otherwise: a module the barcode
# does not take is drawn as 2, and the codes read back.
while IFS='|' read -r keys status message; do
  # The row's keys over a layout whose codes read back.
  printf '[Txm]\n' >hostile.TXM
  tr ',' '\n' <<<"$keys" >>hostile.TXM
  for base in Type=5 W=400 H=200 Height=70 Module=2; do
    grep -q "^${base%%=*}=" hostile.TXM || echo "$base" >>hostile.TXM
  done
  rm -f hostile.pdf
  got=$(run_status list.txt /pdf hostile.pdf hostile.TXM)
  [ "$got" = "$status" ] || fail "$keys: exit status $got ($(cat stderr.txt))"
  if [ -n "$message" ]; then
    grep -qF "$message" stderr.txt || fail "$keys: $(cat stderr.txt)"
    [ ! -e hostile.pdf ] || fail "$keys: a refused layout wrote a PDF"
  else
    decode_pdf "$zxdecode" hostile.pdf | tr '\n' ' ' | grep -qx 'ABC1 ABC2 ABC3 ABC4 ' ||
      fail "$keys: codes do not read back"
    got=$(run_status list.txt /verify hostile.TXM)
    [ "$got" = 0 ] || fail "$keys: /verify $got ($(cat stderr.txt))"
  fi
done <<'TABLE'
Height=-100,H1=-1000|1|版面的高度（Height）为 -100，超出了可以排版的范围 1 到 1000000
W=-300,Height=-100|1|版面的宽（W）为 -300
H=-5|1|版面的高（H）为 -5
Rows=100000|1|版面的行数（Rows）为 100000，超出了可以排版的范围 0 到 10000
Cols=100000|1|版面的列数（Cols）为 100000
W1=2147483647|1|宽边距（W1）为 2147483647
Num=0|1|版面的个数（Num）为 0
Module=0|0|
Module=50|0|
Module=214748365|0|
Module=2147483647|0|
Height=NaN,Module=1e309|0|
TABLE

# Pipes, devices, folders and huge files, as the list and as the layout:
# an error at once, never a wait or a read without end.
mkfifo fifo
mkdir folder
truncate -s 2G sparse.txt
printf '[Txm]\n' >plain.TXM
for input in fifo /dev/zero folder sparse.txt; do
  for as in list layout; do
    if [ "$as" = list ]; then args=("$input" /pdf out.pdf); else args=(list.txt /pdf out.pdf "$input"); fi
    start=$(date +%s%N)
    got=$(run_status "${args[@]}")
    took=$((($(date +%s%N) - start) / 1000000))
    [ "$got" = 1 ] || fail "$input as the $as: exit status $got ($(cat stderr.txt))"
    [ "$took" -lt 2000 ] || fail "$input as the $as: $took ms"
    [ ! -e out.pdf ] || fail "$input as the $as: a PDF was written"
  done
done
grep -qF '无法读取 sparse.txt：文件超过了 1073741824 字节的上限' stderr.txt || fail "2 GB: $(cat stderr.txt)"
run_status fifo /pdf out.pdf >/dev/null
grep -qF '它不是普通文件' stderr.txt || fail "a pipe: $(cat stderr.txt)"

# A pipe planted by another user in a folder everyone may write to is not
# written into; nor is the list, the layout or APP.INI replaced by the PDF.
mkdir -m 1777 shared
mkfifo shared/x.pdf
chown 65534:65534 shared/x.pdf 2>/dev/null || true
got=$(run_status list.txt /pdf shared/x.pdf)
[ "$got" = 1 ] || fail "a planted pipe: exit status $got"
grep -qF '不能写入 shared/x.pdf' stderr.txt || fail "a planted pipe: $(cat stderr.txt)"
cp list.txt list.before
cp plain.TXM layout.before
cp bin/APP.INI ini.before
for target in list.txt plain.TXM bin/APP.INI; do
  got=$(run_status list.txt /pdf "$target" plain.TXM)
  [ "$got" = 1 ] || fail "/pdf over $target: exit status $got"
  grep -qF "不能写入 $target：它就是要读取的文件" stderr.txt || fail "/pdf over $target: $(cat stderr.txt)"
done
cmp -s list.txt list.before && cmp -s plain.TXM layout.before && cmp -s bin/APP.INI ini.before ||
  fail "an input was replaced"

# "-" reads the list from standard input.
printf 'ABC1\nABC2\n' | bin/tarrowby - /pdf stdin.pdf 2>stderr.txt || fail "- as the list: $(cat stderr.txt)"
decode_pdf "$zxdecode" stdin.pdf | tr '\n' ' ' | grep -qx 'ABC1 ABC2 ' || fail "- as the list: codes"

# Blank lines at the end are no codes; one between codes is an empty entry
# with a warning; blank lines alone are an empty list.
printf 'ABC1\r\n\r\nABC2\r\n\r\n\r\n' >blanks.txt
got=$(run_status blanks.txt /verify)
grep -qF '警告：列表第 2 行是空行' stderr.txt || fail "a blank line: $(cat stderr.txt)"
[ "$(grep -c 'ABC\|第 2 行' stderr.txt)" -ge 1 ] || fail "a blank line: $(cat stderr.txt)"
printf '\r\n\n\r\n' >only-blanks.txt
got=$(run_status only-blanks.txt /pdf blank.pdf)
[ "$got" = 4 ] || fail "only blank lines: exit status $got"
[ ! -e blank.pdf ] || fail "only blank lines: a PDF was written"

# A UTF-8 list with one bad byte in 150 lines keeps its good lines and tells
# the bad one; a UTF-16 list without a mark reads right.
printf '[Txm]\nType=15\nW=400\nH=200\nModule=3\n' >qr.TXM
for i in $(seq 1 150); do
  if [ "$i" = 77 ]; then printf '条码\xff一\r\n'; else printf '条码%d\r\n' "$i"; fi
done >mixed.txt
bin/tarrowby mixed.txt /pdf mixed.pdf qr.TXM 2>stderr.txt || fail "mixed list: $(cat stderr.txt)"
grep -qF '警告：列表第 77 行含有不是 UTF-8 的字节' stderr.txt || fail "mixed list: $(cat stderr.txt)"
decode_pdf "$zxdecode" mixed.pdf >mixed-decoded.txt
[ "$(sed -n 1p mixed-decoded.txt)" = 条码1 ] && [ "$(sed -n 150p mixed-decoded.txt)" = 条码150 ] &&
  [ "$(sed -n 77p mixed-decoded.txt)" = "条码�一" ] || fail "mixed list: $(sed -n '1p;77p;150p' mixed-decoded.txt)"
printf '条码一\r\nABC-2\r\n' | iconv -f UTF-8 -t UTF-16LE >utf16.txt
bin/tarrowby utf16.txt /pdf utf16.pdf qr.TXM 2>stderr.txt || fail "UTF-16: $(cat stderr.txt)"
[ "$(decode_pdf "$zxdecode" utf16.pdf | tr '\n' ' ')" = '条码一 ABC-2 ' ] || fail "UTF-16 without a mark"

# Forty runs killed outright leave their temporary files; the next run into
# the same folder removes every one of them.
awk 'BEGIN { for (i = 1; i <= 100000; i++) printf "KILL%07d\r\n", i }' >big.txt
mkdir killed
for ((k = 0; k < 40; k++)); do
  bin/tarrowby big.txt /pdf killed/out.pdf 2>/dev/null &
  pid=$!
  for ((i = 0; i < 200; i++)); do
    ls -A killed | grep -q "^\.tarrowby-$pid-" && break
    sleep 0.02
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
left=$(ls -A killed | grep -c '^\.tarrowby-' || true)
[ "$left" -gt 0 ] || fail "no kill left a temporary file behind: the test proves nothing"
bin/tarrowby list.txt /pdf killed/out.pdf 2>stderr.txt || fail "after the kills: $(cat stderr.txt)"
[ "$(ls -A killed)" = out.pdf ] || fail "left after $left kills: $(ls -A killed | tr '\n' ' ')"

# The text under each symbol reads back from the PDF as written, whatever
# its glyphs: zero-width characters, emoji with modifiers, Arabic, combining
# marks, the replacement character, a character beyond the 16-bit range.
# Poppler marks a right-to-left run with embedding characters, which are
# its own and are dropped before comparing.
printf '[Txm]\nType=15\nW=900\nH=1400\nModule=4\nRows=1\nCols=1\n' >one.TXM
printf '%s\n' $'A\u200dB' $'\ufeffX' $'\U1F600\U1F44D\U1F3FD' $'\u0645\u0631\u062d\u0628\u0627' \
  $'e\u0301a\u0300' $'A\ufffdB' $'Z\U10FFFD' >texts.txt
bin/tarrowby texts.txt /pdf texts.pdf one.TXM 2>stderr.txt || fail "texts: $(cat stderr.txt)"
page=0
while IFS= read -r text; do
  page=$((page + 1))
  got=$(pdftotext -f "$page" -l "$page" texts.pdf - | perl -CS -pe 's/[\x{202A}-\x{202E}\f]//g' |
    sed '/^$/d')
  [ "$got" = "$text" ] || fail "page $page: read back $(printf '%s' "$got" | od -An -tx1 | tr -d '\n') for $(printf '%s' "$text" | od -An -tx1 | tr -d '\n')"
done <texts.txt
echo "PASS"
