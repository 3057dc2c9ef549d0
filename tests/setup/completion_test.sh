#!/usr/bin/env bash
# COMPLETION TARROWBY: the bash completion offers, at each place of a
# command line, the kinds of file and the switches that fit there, in a
# folder holding one file of each kind; every switch of the usage that
# "tarrowby --help" shows is offered somewhere.
set -uo pipefail
completion=$1
tarrowby=$(realpath "$2")
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[ -r /usr/share/bash-completion/bash_completion ] || fail "bash-completion is not installed"
source /usr/share/bash-completion/bash_completion
source "$completion"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch codes.txt table.csv labels.Txm OLD.TXM out.pdf photo.png
mkdir folder

# offered WORD...: what completing the last word offers, sorted, on one line.
offered() {
  COMP_WORDS=(tarrowby "$@")
  COMP_CWORD=$#
  COMP_LINE="tarrowby $*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _tarrowby tarrowby "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

while IFS='|' read -r line expected; do
  read -ra words <<<"$line"
  [ "${line: -1}" = ' ' ] && words+=('')
  got=$(offered "${words[@]}")
  [ "$got" = "$expected" ] || fail "tarrowby $line<TAB>: \"$got\", expected \"$expected\""
done <<'CASES'
 |codes.txt folder table.csv
-|- --help --version -h
codes.txt |/p /pc /pdf /verify
codes.txt /p|/p /pc /pdf
codes.txt /pdf |folder out.pdf
codes.txt /pdf out.pdf |OLD.TXM folder labels.Txm
codes.txt /pdf out.pdf /|/calibrated /dpi /paper /sheet /start /verify
codes.txt /PDF out.pdf labels.Txm /c|/calibrated
codes.txt /pc /|/dpi /paper /sheet /start /verify
codes.txt /verify labels.Txm /|/dpi /paper /sheet /start
codes.txt /pc /sheet |
codes.txt /pdf out.pdf /paper |A4 Letter
codes.txt /verify /dpi 6|600
codes.txt /pc /start |
codes.txt /p |
CASES

offered_anywhere=" $(offered -) $(offered codes.txt '') $(offered codes.txt /pdf out.pdf /) "
switches=$(LANG=en_US.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= "$tarrowby" --help |
  sed '/^Examples:/q' | grep -oE '(^|[ (|])(/[a-z]+|--?[a-z]+)([ ,:)|]|$)' | sed -E 's/^[ (|]//; s/[ ,:)|]$//' | sort -u)
[ -n "$switches" ] || fail "no switch found in --help"
for switch in $switches; do
  [[ $offered_anywhere == *" $switch "* ]] || fail "$switch of --help is never offered"
done
echo PASS
