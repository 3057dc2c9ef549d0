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
# Rows counted automatically with a height and a gap that add up to 0: the
# layout cannot be composed.
cat >flat.Txm <<'INI'
[Txm]
Type=5
W=300
H=20
H2=-20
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
LANG=zh_CN.UTF-8|1|err.txt|没有安装打印机，无法打印；/pdf 不需要打印机.|empty.txt /pc
LANG=en_US.UTF-8|1|err.txt|No printer is installed, so nothing can be printed; /pdf needs no printer.|empty.txt /pc
LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=offscreen|1|err.txt|没有安装打印机，无法打印；/pdf 不需要打印机.|list.txt /p
LANG=en_US.UTF-8 QT_QPA_PLATFORM=offscreen|1|err.txt|No printer is installed, so nothing can be printed; /pdf needs no printer.|list.txt /p
LANG=zh_CN.UTF-8|1|err.txt|高与高间距之和为 0，无法自动计算每页的行数.|list.txt /pdf out.pdf flat.Txm
LANG=en_US.UTF-8|1|err.txt|Height plus vertical gap is 0, so the rows per page cannot be counted automatically.|list.txt /pdf out.pdf flat.Txm
LANG=en_US.UTF-8|2|err.txt|/start must be followed by a whole number from 1 up, not "x"|list.txt /pdf out.pdf /start x
LANG=zh_CN.UTF-8|2|err.txt|/start 之后应为从 1 起的整数，而不是“x”|list.txt /pdf out.pdf /start x
LANG=en_US.UTF-8|1|err.txt|Cannot open file missing.txt.|missing.txt /pdf out.pdf
TABLE
[ ! -e out.pdf ] || fail "a failed run wrote out.pdf"

# File errors keep their words in every language, and say why on the next
# line in the user's: as root, and for permissions as a user who is not.
# expect_file_error LOCALE FIRST_LINE REASON ARGS...
expect_file_error() {
  local locale=$1 first=$2 reason=$3 actual=0
  shift 3
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES $locale timeout 60 "${as_user[@]}" bin/tarrowby "$@" \
    >out.txt 2>err.txt || actual=$?
  [ "$actual" = 1 ] || fail "$locale tarrowby $*: status $actual ($(head -3 err.txt))"
  # Qt's own warning of a session without XDG_RUNTIME_DIR is not ours.
  printf '%s\n%s\n' "$first" "$reason" | diff - <(grep -v '^QStandardPaths: ' err.txt) >/dev/null ||
    fail "$locale tarrowby $*: $(cat err.txt)"
}
mkdir folder
# Blocks roomy enough that the layout checks have nothing to say.
printf '[Txm]\nType=5\nW=600\nW1=20\nW2=20\nH=150\nH1=60\nH2=30\nCols=1\nRows=3\nHeight=70\nModule=2\n' \
  >roomy.Txm
as_user=()
while IFS='|' read -r locale first reason args; do
  eval "set -- $args"
  expect_file_error "$locale" "$first" "$reason" "$@"
done <<'TABLE'
LANG=zh_CN.UTF-8|Cannot open file missing.txt.|没有这个文件|missing.txt /pdf out.pdf
LANG=en_US.UTF-8|Cannot open file missing.txt.|No such file|missing.txt /pdf out.pdf
LANG=zh_CN.UTF-8|Cannot open file nowhere/list.txt.|没有这个文件夹|nowhere/list.txt /pdf out.pdf
LANG=en_US.UTF-8|Cannot open file folder.|It is a folder, not a file|folder /pdf out.pdf
LANG=zh_CN.UTF-8|Cannot open file folder.|这是一个文件夹，不是文件|folder /pdf out.pdf
LANG=zh_CN.UTF-8|Cannot open file missing.Txm.|没有这个文件|list.txt /verify missing.Txm
LANG=zh_CN.UTF-8|Cannot create file nowhere/out.pdf.|没有这个文件夹|list.txt /pdf nowhere/out.pdf
LANG=en_US.UTF-8|Cannot create file nowhere/out.pdf.|No such folder|list.txt /pdf nowhere/out.pdf
LANG=en_US.UTF-8|Cannot create file folder.|It is a folder, not a file|list.txt /pdf folder
LANG=zh_CN.UTF-8|Unable to write to /dev/full.|磁盘已满|list.txt /pdf /dev/full roomy.Txm
LANG=en_US.UTF-8|Unable to write to /dev/full.|The disk is full|list.txt /pdf /dev/full roomy.Txm
TABLE
[ ! -e out.pdf ] || fail "a failed run wrote out.pdf"

if [ "$(id -u)" != 0 ]; then
  as_user=()
elif id tester >/dev/null 2>&1; then
  as_user=(runuser -u tester --)
else
  as_user=(skip)
  echo "SKIP no permission errors: needs a user who is not root (useradd -m tester)"
fi
if [ "${as_user[0]:-}" != skip ]; then
  make_codes 2 SECRET secret.txt
  chmod 000 secret.txt
  mkdir -m 555 locked
  chmod a+r list.txt
  while IFS='|' read -r locale first reason args; do
    eval "set -- $args"
    expect_file_error "$locale" "$first" "$reason" "$@"
  done <<'TABLE'
LANG=zh_CN.UTF-8|Cannot open file secret.txt.|没有读取这个文件的权限|secret.txt /pdf /tmp/never.pdf
LANG=en_US.UTF-8|Cannot open file secret.txt.|No permission to read the file|secret.txt /pdf /tmp/never.pdf
LANG=zh_CN.UTF-8|Cannot create file locked/out.pdf.|没有写入的权限|list.txt /pdf locked/out.pdf
LANG=en_US.UTF-8|Cannot create file locked/out.pdf.|No permission to write|list.txt /pdf locked/out.pdf
LANG=zh_CN.UTF-8|Unable to write to /dev/full.|磁盘已满|list.txt /pdf /dev/full roomy.Txm
TABLE
  [ -z "$(ls locked)" ] || fail "a refused run wrote into locked/"
fi

# The verification report in both languages: a code EAN-13 cannot draw.
sed -e 's/Type=5/Type=14/' -e '/^H=20/d' -e '/^H2=-20/d' flat.Txm >ean.Txm
printf '400638133393X\r\n' >ean.txt
# The encoder's reason is in the same language, in the program's words.
for row in "LANG=en_US.UTF-8|Error: the barcode cannot be drawn (EAN-13 takes the digits 0 to 9 only)|0 of 1 symbols verified" \
  "LANG=zh_CN.UTF-8|错误：条码无法绘制 (EAN-13 只能包含数字 0 到 9)|1 个条形码中有 0 个校验通过"; do
  IFS='|' read -r locale finding verified <<<"$row"
  actual=0
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES $locale timeout 60 bin/tarrowby ean.txt /verify ean.Txm \
    >out.txt 2>err.txt || actual=$?
  [ "$actual" = 3 ] || fail "$locale /verify: status $actual ($(head -3 err.txt))"
  printf '1\t400638133393X\t1\t1\t1\t%s\n%s\n' \
    "$finding" "$verified" | diff - out.txt >/dev/null || fail "$locale /verify report: $(cat out.txt)"
done
