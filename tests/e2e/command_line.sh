#!/usr/bin/env bash
# The program as a script calls it: help, version and usage errors answered
# without a window and with their exit statuses; a headless run whose list
# cannot be read fails and never prints the list APP.INI remembers; an empty
# list is its own status; a list file may carry a name Qt would take.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/private_cups.sh"
tarrowby=$1
zxdecode=$2

enter_work_folder "$tarrowby" 'stop_private_cups 2>/dev/null'

make_codes 3 LIST list.txt
make_codes 5 REMEMBERED remembered.txt
: >empty.txt
cat >bin/APP.INI <<INI
[Txm]
Type=5
W=300
H=150
Height=70
Module=2
DataFile=$work/remembered.txt
[Setup]
ShowGrid=0
INI

# run EXPECTED_STATUS ARGS...: the program with a time limit, so that a run
# that opened a window fails instead of hanging; output in out.txt, err.txt.
run() {
  local expected=$1 status=0
  shift
  timeout 60 bin/tarrowby "$@" >out.txt 2>err.txt || status=$?
  [ "$status" = "$expected" ] || fail "tarrowby $*: exit status $status, expected $expected ($(head -3 err.txt))"
}
# Every row: exit status, the stream that must hold the text, the text, the
# arguments.
while IFS='|' read -r status stream text args; do
  eval "set -- $args"
  run "$status" "$@"
  grep -qF -- "$text" "$stream" || fail "tarrowby $args: '$text' not in $stream: $(head -3 "$stream")"
  other=err.txt
  [ "$stream" = err.txt ] && other=out.txt
  [ ! -s "$other" ] || fail "tarrowby $args wrote to $other: $(head -3 "$other")"
done <<'TABLE'
0|out.txt|退出状态|--help
0|out.txt|/pdf 输出.pdf|-h
0|out.txt|Tarrowby 2.|--version
2|err.txt|未知的开关：-pdf|list.txt -pdf out.pdf
2|err.txt|未知的开关：--pdf|list.txt --pdf out.pdf
2|err.txt|未知的开关：/pdf.|list.txt /pdf. out.pdf
2|err.txt|退出状态|list.txt /x
2|err.txt|/pdf 之后缺少输出的 PDF 文件名|list.txt /pdf
2|err.txt|多余的参数：extra|list.txt extra
2|err.txt|多余的参数：extra|list.txt /p extra
2|err.txt|多余的参数：b.Txm|list.txt /pc a.Txm b.Txm
2|err.txt|多余的参数：extra|list.txt /verify a.Txm extra
2|err.txt|多余的参数：extra|list.txt /pdf out.pdf a.Txm extra
2|err.txt|未知的开关：/bogus|list.txt /pdf out.pdf a.Txm /bogus
2|err.txt|未知的开关：/bogus|list.txt /bogus /pdf out.pdf
2|err.txt|未知的开关：/bogus|list.txt /pdf out.pdf /verify /bogus
2|err.txt|开关 /verify 不能用在这里|list.txt /verify /verify
2|err.txt|多余的参数：/pc|--version /pc
2|err.txt|/paper 只用于 /pdf 和 /verify|list.txt /pc /paper A4
2|err.txt|/dpi 只用于 /pdf 和 /verify|list.txt /p /dpi 600
2|err.txt|未知的纸张“B5”；可用的纸张：A4, Letter|list.txt /pdf out.pdf /paper B5
2|err.txt|/dpi 之后应为 72 到 2400 之间的整数，而不是“60”|list.txt /verify /dpi 60
2|err.txt|/dpi 之后缺少它的值|list.txt /verify /dpi
2|err.txt|/start 之后应为从 1 起的整数，而不是“0”|list.txt /pc /start 0
1|err.txt|没有安装打印机，无法打印；/pdf 不需要打印机.|missing.txt /pc
1|err.txt|Cannot open file missing.txt|missing.txt /pdf out.pdf
1|err.txt|Cannot open file .|. /pdf out.pdf
1|err.txt|Cannot open file |"" /pdf out.pdf
1|err.txt|没有显示器|list.txt
4|err.txt|条形码列表是空的|empty.txt /pdf out.pdf
TABLE
[ ! -e out.pdf ] || fail "a failed run wrote out.pdf"

# An older PDF stays as it was, and the run says it failed.
echo old >old.pdf
run 1 missing.txt /pdf old.pdf
[ "$(cat old.pdf)" = old ] || fail "a failed run replaced an older PDF"

# /paper and /dpi choose the PDF's page with or without a printer; without
# one a layout that names a sheet gives that sheet's paper.
printf '[Txm]\nSheet=Letter 3×10 2⅝×1 in\nType=5\nModule=6\nHeight=300\n' >letter.Txm
while IFS='|' read -r size args; do
  eval "set -- $args"
  run 0 "$@"
  pdfinfo out.pdf | grep -q "^Page size: *$size" || fail "tarrowby $args: $(pdfinfo out.pdf | grep 'Page size')"
  decode_pdf "$zxdecode" out.pdf | diff - <(tr -d '\r' <list.txt) >/dev/null || fail "tarrowby $args: codes"
  rm out.pdf
done <<'TABLE'
283.465 x 425.197 pts|list.txt /pdf out.pdf
283.465 x 425.197 pts|list.txt /pdf out.pdf /dpi 600
595.276 x 841.89 pts (A4)|list.txt /pdf out.pdf /paper a4
612 x 792 pts (letter)|list.txt /paper LETTER /dpi 300 /pdf out.pdf
612 x 792 pts (letter)|list.txt /pdf out.pdf letter.Txm
595.276 x 841.89 pts (A4)|list.txt /pdf out.pdf letter.Txm /paper A4
TABLE

# A scheduler without any queue: /pc and /p say in one line that no printer
# is installed, and nothing else, no warning of Qt's either.
start_private_cups "$work/cups" gone
lpadmin -x gone
[ -z "$(lpstat -e 2>/dev/null)" ] || fail "the private scheduler still has a queue"
for args in "list.txt /pc" "list.txt /pc examples.Txm /verify" "list.txt /p" "empty.txt /pc"; do
  status=0
  # XDG_RUNTIME_DIR: a session's, so that Qt has nothing to warn of.
  env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" timeout 60 bin/tarrowby $args \
    >out.txt 2>err.txt || status=$?
  [ "$status" = 1 ] || fail "no printer, tarrowby $args: exit status $status ($(head -3 err.txt))"
  [ "$(cat err.txt)" = "没有安装打印机，无法打印；/pdf 不需要打印机." ] ||
    fail "no printer, tarrowby $args: $(cat err.txt)"
  [ ! -s out.txt ] || fail "no printer, tarrowby $args wrote $(cat out.txt)"
done
# /pc takes its layout: with a queue again, a layout that cannot be read
# stops the run, which never falls back to the window's.
lpadmin -p back -E -v file:///dev/null
lpadmin -d back
run 1 list.txt /pc missing.Txm
grep -qx 'Cannot open file missing.Txm.' err.txt || fail "/pc missing.Txm: $(cat err.txt)"
# That raw queue names neither paper nor resolution: a PDF laid out on its
# guesses says so, one on a paper and resolution of its own does not.
run 0 list.txt /pdf out.pdf
grep -q 'lpoptions -p back ' err.txt || fail "/pdf on a raw queue told of no guess: $(cat err.txt)"
run 0 list.txt /pdf out.pdf /paper A4 /dpi 600
! grep -q 'lpoptions -p back ' err.txt || fail "/pdf /paper /dpi on a raw queue told of the queue's guess"
pdfinfo out.pdf | grep -q '^Page size: *595.276 x 841.89 pts (A4)' || fail "/paper A4 on a raw queue"
rm out.pdf
stop_private_cups
export CUPS_SERVER="$work/no-printer.sock"

# Names Qt would take for its own options are list files here.
for name in -platform -reverse -style -stylesheet; do
  make_codes 2 QT "$name"
  run 0 "$name" /pdf qt.pdf
  decode_pdf "$zxdecode" qt.pdf >decoded.txt
  tr -d '\r' <./"$name" | diff - decoded.txt >/dev/null || fail "list file $name: $(cat decoded.txt)"
done

# The named list is printed, not the one APP.INI remembers.
run 0 list.txt /pdf list.pdf
decode_pdf "$zxdecode" list.pdf >decoded.txt
tr -d '\r' <list.txt | diff - decoded.txt >/dev/null || fail "printed $(cat decoded.txt)"
echo PASS
