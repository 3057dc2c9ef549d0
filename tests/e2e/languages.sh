#!/usr/bin/env bash
# The command line speaks the user's language: Chinese under a Chinese
# locale, English under any other, for its own texts and for the errors of
# the layout alike, in the program and in its module that prints ("/pc").
# The language for texts decides (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as
# the C library reads them).
source "$(dirname "$0")/common.sh"
tarrowby=$1

enter_work_folder "$tarrowby"

make_codes 3 LIST list.txt
: >empty.txt
# Rows counted automatically with a height and a gap of 0: the layout cannot
# be composed.
cat >flat.Txm <<'INI'
[Txm]
Type=5
W=300
H=0
H2=0
Rows=0
INI

# Every row: the locale's variables, exit status, the stream that holds the
# text, the text (whole line), the arguments.
while IFS='|' read -r locale status stream text args; do
  eval "set -- $args"
  actual=0
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES $locale timeout 60 bin/tarrowby "$@" >out.txt 2>err.txt || actual=$?
  [ "$actual" = "$status" ] || fail "$locale tarrowby $args: status $actual, expected $status ($(head -3 err.txt))"
  grep -qxF -- "$text" "$stream" || fail "$locale tarrowby $args: line '$text' not in $stream: $(head -3 "$stream")"
done <<'TABLE'
LANG=zh_CN.UTF-8|2|err.txt|未知的开关：/x|list.txt /x
LANG=en_US.UTF-8|2|err.txt|Unknown switch: /x|list.txt /x
LANG=C.UTF-8|2|err.txt|Unknown switch: /x|list.txt /x
LANG=zh_TW.UTF-8|2|err.txt|未知的开关：/x|list.txt /x
LANG=zh_CN.UTF-8 LC_MESSAGES=en_US.UTF-8|2|err.txt|Unknown switch: /x|list.txt /x
LANG=en_US.UTF-8 LANGUAGE=zh_CN|2|err.txt|未知的开关：/x|list.txt /x
LANG=en_US.UTF-8|0|out.txt|Exit status:|--help
LANG=zh_CN.UTF-8|4|err.txt|条形码列表是空的，没有可打印的页面.|empty.txt /pdf out.pdf
LANG=en_US.UTF-8|4|err.txt|The barcode list is empty; there are no pages to print.|empty.txt /pdf out.pdf
LANG=zh_CN.UTF-8|4|err.txt|条形码列表是空的，没有可打印的页面.|empty.txt /pc
LANG=en_US.UTF-8|4|err.txt|The barcode list is empty; there are no pages to print.|empty.txt /pc
LANG=zh_CN.UTF-8|1|err.txt|高与高间距之和为 0，无法自动计算每页的行数.|list.txt /pdf out.pdf flat.Txm
LANG=en_US.UTF-8|1|err.txt|Height plus vertical gap is 0, so the rows per page cannot be counted automatically.|list.txt /pdf out.pdf flat.Txm
LANG=en_US.UTF-8|1|err.txt|/start must be followed by a whole number from 1 up.|list.txt /pdf out.pdf /start x
LANG=en_US.UTF-8|1|err.txt|Cannot open file missing.txt.|missing.txt /pdf out.pdf
TABLE
[ ! -e out.pdf ] || fail "a failed run wrote out.pdf"

# The verification report in both languages: a code EAN-13 cannot draw.
sed -e 's/Type=5/Type=14/' -e '/^H=0/d' -e '/^H2=0/d' flat.Txm >ean.Txm
printf '400638133393X\r\n' >ean.txt
# The encoder's reason is in the same language, in the program's words.
for row in "LANG=en_US.UTF-8|Error: the barcode cannot be drawn (EAN-13 takes the digits 0 to 9 only)" \
  "LANG=zh_CN.UTF-8|错误：条码无法绘制 (EAN-13 只能包含数字 0 到 9)"; do
  locale=${row%%|*} finding=${row#*|}
  actual=0
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES $locale timeout 60 bin/tarrowby ean.txt /verify ean.Txm \
    >out.txt 2>err.txt || actual=$?
  [ "$actual" = 3 ] || fail "$locale /verify: status $actual ($(head -3 err.txt))"
  printf '1\t400638133393X\t1\t1\t1\t%s\n0 of 1 symbols verified\n' \
    "$finding" | diff - out.txt >/dev/null || fail "$locale /verify report: $(cat out.txt)"
done
