#!/usr/bin/env bash
# The same list and layout give the same pages under every locale: a font
# that is not installed (Arial) becomes the same font whatever the user's
# language, and so does the font of the Chinese decorations. The PDF files
# written under a Chinese, an English and the C locale hold the same
# content streams and the same fonts; only the document's information (its
# title) may follow the language.
source "$(dirname "$0")/common.sh"
tarrowby=$1
pdfstreams=$2

enter_work_folder "$tarrowby"
make_codes 30 TB list.txt
cat >arial.Txm <<'INI'
[Txm]
Type=5
Module=2
Height=60
W=300
H=150
W2=20
H2=20
Cols=3
Rows=8
LeftChar=货号
RightChar=
[TextFont]
Name=Arial
Size=12
INI

for locale in zh_CN.UTF-8 en_US.UTF-8 C.UTF-8; do
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_CTYPE -u FC_LANG LANG=$locale \
    bin/tarrowby list.txt /pdf "$locale.pdf" arial.Txm 2>err.txt ||
    fail "$locale: exit status $? ($(head -3 err.txt))"
  # Every stream inflated (pages and glyphs), and the objects as qpdf
  # writes them out, up to the cross-reference table (whose offsets move
  # with the title), without the document's information.
  "$pdfstreams" "$locale.pdf" >"$locale.streams" || fail "$locale: streams not read"
  qpdf --qdf --object-streams=disable "$locale.pdf" - | sed '/^xref$/,$d' |
    grep -a -v -E '^ */(Title|CreationDate|ModDate|Producer|Creator|ID) ' >"$locale.objects" ||
    fail "$locale: qpdf cannot read the PDF"
done
for locale in en_US.UTF-8 C.UTF-8; do
  cmp -s zh_CN.UTF-8.streams "$locale.streams" || fail "content streams or glyphs differ between zh_CN and $locale"
  cmp -s zh_CN.UTF-8.objects "$locale.objects" ||
    fail "objects differ between zh_CN and $locale: $(diff -a zh_CN.UTF-8.objects "$locale.objects" | head -5)"
done
# Two fonts are used: the Latin one for the codes and one for Chinese.
[ "$(grep -a -c '^ */Type /Font$' zh_CN.UTF-8.objects)" -ge 2 ] || fail "fewer than two fonts in the PDF"
echo "locale_pages: ok"
