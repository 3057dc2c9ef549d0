#!/usr/bin/env bash
# Retail and GS1 codes as their standards have them, through whole runs: the
# PDF's text under each symbol is what the symbol carries (a computed check
# digit, UPC-E's eight digits, an add-on), zbar reads the same from a
# rendering, /verify passes them, and a code with a wrong check digit is
# refused with the digit it should have.
source "$(dirname "$0")/common.sh"
tarrowby=$1

enter_work_folder "$tarrowby"

# layout TYPE: two columns of wide blocks on the no-printer page (254 dpi),
# one column for the long GS1-128 symbols.
layout() {
  local width=440 columns=2
  [ "$1" != 22 ] || width=920 columns=1
  printf '[Txm]\r\nType=%s\r\nW=%s\r\nW1=40\r\nW2=40\r\nH=200\r\nH1=40\r\nH2=20\r\n' "$1" "$width"
  printf 'Cols=%s\r\nRows=6\r\nHeight=100\r\nModule=2\r\nFontSize=8\r\n' "$columns"
}

# captions PDF: the PDF's words, one space between each.
captions() {
  echo $(pdftotext -layout "$1" - | tr '\f' ' ')
}

# zbar_reads PDF: what zbar reads from a rendering at the page's
# resolution, sorted, one space between each.
zbar_reads() {
  pdftoppm -r 254 -gray "$1" page
  echo $(zbarimg --quiet --raw -Supca.enable -Sean2.enable -Sean5.enable page-1.pgm 2>/dev/null | sort)
}

# type|listed codes|captions expected|zbar's reads expected (sorted; zbar
# gives UPC-E as its UPC-A number, an add-on as a symbol of its own, and
# reads number system 0 of UPC-E only)
for row in \
  "14|400638133393 978020137962+12|4006381333931 9780201379624+12|12 4006381333931 9780201379624" \
  "13|9638507 40123455+12345|96385074 40123455+12345|12345 40123455 96385074" \
  "20|03600029145|036000291452|036000291452" \
  "21|425261 1123456|04252614 11234562|042100005264" \
  "23|1234567890123 15400141288763|12345678901231 15400141288763|12345678901231 15400141288763" \
  "22|(01)0950110153000(17)261200(10)AB-1|(01)09501101530003(17)261200(10)AB-1|"; do
  IFS='|' read -r type listed shown zbar <<<"$row"
  layout "$type" >codes.TXM
  printf '%s\r\n' $listed >codes.txt
  rm -f page-*.pgm
  bin/tarrowby codes.txt /pdf out.pdf codes.TXM 2>stderr.txt || fail "type $type /pdf: status $? ($(cat stderr.txt))"
  [ "$(captions out.pdf)" = "$shown" ] || fail "type $type captions: $(captions out.pdf)"
  if [ -n "$zbar" ]; then
    [ "$(zbar_reads out.pdf)" = "$zbar" ] || fail "type $type zbar read: $(zbar_reads out.pdf)"
  fi
  status=0
  bin/tarrowby codes.txt /verify codes.TXM >report.txt 2>stderr.txt || status=$?
  [ "$status" = 0 ] || fail "type $type /verify: status $status ($(cat report.txt))"
done

# Refused codes: the report names the reason in the program's words.
for row in \
  "14|4006381333932|EAN-13 的校验位应为 1，而不是 2" \
  "13|96385075|EAN-8 的校验位应为 4，而不是 5" \
  "20|036000291452+1|UPC-A 的附加码“1”应为 2 位或 5 位数字" \
  "21|2123456|UPC-E 的数制位应为 0 或 1，而不是 2" \
  "23|12345678901232|ITF-14 的校验位应为 1，而不是 2" \
  "22|(01)09501101530004|GS1-128：应用标识符 (01) 的校验位应为 3，而不是 4" \
  "17|(01)09501101530003(17)261301|GS1 DataMatrix：应用标识符 (17) 的日期 261301 无效，应为 YYMMDD" \
  "22|(23)12|GS1-128：未知的应用标识符 (23)" \
  "22|(10)AB 1|GS1-128：应用标识符 (10) 的数据不能包含空格"; do
  IFS='|' read -r type listed reason <<<"$row"
  layout "$type" >codes.TXM
  printf '%s\r\n' "$listed" >codes.txt
  status=0
  bin/tarrowby codes.txt /verify codes.TXM >report.txt 2>stderr.txt || status=$?
  [ "$status" = 3 ] || fail "type $type $listed /verify: status $status"
  printf '1\t%s\t1\t1\t1\t错误：条码无法绘制 (%s)\n1 个条形码中有 0 个校验通过\n' "$listed" "$reason" |
    diff - report.txt >/dev/null || fail "type $type $listed report: $(cat report.txt)"
done
echo "retail_codes: ok"
