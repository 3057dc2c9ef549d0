#!/usr/bin/env bash
# tarrowby prints where lp prints: in every way a user names the default
# queue (the user's lpoptions with options of that queue written before it
# became the default, PRINTER with the user's default line, PRINTER and
# LPDEST alone), "/pc" sends its job to the queue that lp sends a job to,
# "/pdf" composes at that queue's resolution, and "--help" names it. Two
# queues: "aaa", first in the list, at 300 dpi, and "zdef" at 600.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/private_cups.sh"
tarrowby=$1
pdfstreams=$2

enter_work_folder "$tarrowby" stop_private_cups

/usr/lib/cups/driver/foomatic-db-compressed-ppds cat \
  foomatic-db-compressed-ppds:0/ppd/foomatic-ppd/Generic-PostScript_Printer-Postscript.ppd \
  >generic-ps.ppd 2>/dev/null || fail "the Generic PostScript PPD is missing"
start_private_cups "$work/cups" aaa -P generic-ps.ppd -o Resolution=300x300dpi
lpadmin -p zdef -E -v file:///dev/null -o printer-is-shared=false -P generic-ps.ppd \
  -o Resolution=600x600dpi

cat >bin/APP.INI <<'INI'
[Txm]
Type=5
W=1000
H=400
Height=200
Module=4
[Setup]
ShowGrid=0
INI
make_codes 2 DEF list.txt
printf 'x\n' >plain.txt

# queue_of_last_job: the queue the newest job went to.
queue_of_last_job() {
  lpstat -W all -o | sort -t- -k2 -n | tail -1 | awk '{ sub(/-[0-9]+$/, "", $1); print $1 }'
}

# check_case WHAT [VAR=VALUE...]: lp, /pc, /pdf and --help agree on zdef.
check_case() {
  local what=$1
  shift
  env "$@" lp plain.txt >/dev/null || fail "$what: lp cannot print"
  wait_for_jobs 60
  [ "$(queue_of_last_job)" = zdef ] || fail "$what: lp printed on $(queue_of_last_job), not zdef"
  env "$@" bin/tarrowby list.txt /pc 2>stderr.txt || fail "$what: /pc: $(cat stderr.txt)"
  wait_for_jobs 60
  [ "$(queue_of_last_job)" = zdef ] || fail "$what: /pc printed on $(queue_of_last_job), lp on zdef"
  env "$@" bin/tarrowby list.txt /pdf out.pdf 2>stderr.txt || fail "$what: /pdf: $(cat stderr.txt)"
  "$pdfstreams" out.pdf | grep -a ' cm$' | sed -n 1p | awk '{ d = 72 / 600; exit !($1 - d < 1e-9 && d - $1 < 1e-9) }' ||
    fail "$what: /pdf composed at $("$pdfstreams" out.pdf | grep -a ' cm$' | sed -n 1p), not zdef's 600 dpi"
  env "$@" bin/tarrowby --help | grep -q 'zdef' || fail "$what: --help names another printer: $(env "$@" bin/tarrowby --help | tail -1)"
  echo "$what: zdef"
}

# The scheduler's default is aaa throughout; the user says otherwise.
lpadmin -d aaa
lpoptions -p zdef -o Resolution=600x600dpi >/dev/null
lpoptions -d zdef >/dev/null
check_case "lpoptions of zdef, then zdef the default"
rm "$HOME/.cups/lpoptions"

lpoptions -d zdef >/dev/null
lpoptions -p zdef -o media=Letter >/dev/null
check_case "PRINTER with the user's default line" PRINTER=zdef
rm "$HOME/.cups/lpoptions"

check_case "PRINTER" PRINTER=zdef
check_case "LPDEST over PRINTER" LPDEST=zdef PRINTER=aaa
echo "PASS"
