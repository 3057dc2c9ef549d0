#!/usr/bin/env bash
# The program as a script calls it: help, version and usage errors answered
# without a window and with their exit statuses; a headless run whose list
# cannot be read fails and never prints the list APP.INI remembers; an empty
# list is its own status; a list file may carry a name Qt would take.
source "$(dirname "$0")/common.sh"
tarrowby=$1
zxdecode=$2

enter_work_folder "$tarrowby"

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
