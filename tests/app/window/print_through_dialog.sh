#!/usr/bin/env bash
# The print command of the window through a private CUPS scheduler: the
# print dialog (answered by the test) narrows the job to pages 2 to 3 of 4,
# and the document the spooler received must hold exactly those two pages
# with their symbols in order.
#   print_through_dialog.sh DRIVER ZXDECODE
set -euo pipefail
driver=$1
zxdecode=$2
source "$(dirname "$0")/../../e2e/private_cups.sh"
work=$(mktemp -d)
chmod a+rx "$work"
trap 'stop_private_cups; rm -rf "$work"' EXIT
# A PostScript queue at 300 dpi whose PPD also offers 150.
/usr/lib/cups/driver/foomatic-db-compressed-ppds cat \
  foomatic-db-compressed-ppds:0/ppd/foomatic-ppd/Generic-PostScript_Printer-Postscript.ppd \
  >"$work/generic-ps.ppd" 2>/dev/null
start_private_cups "$work/cups" tarrowby_dialog -P "$work/generic-ps.ppd" \
  -o Resolution=300x300dpi
lpadmin -d tarrowby_dialog
# The driver reads the queue's name from PRINTER for the status text.
export PRINTER=tarrowby_dialog

mkdir "$work/app"
"$driver" "$work/app" > "$work/expected.txt"

wait_for_jobs 10
shopt -s nullglob
documents=("$work"/cups/spool/d*-001)
[ ${#documents[@]} -eq 1 ] || { echo "expected one job, found ${#documents[@]}"; exit 1; }
pages=$(pdfinfo "${documents[0]}" | awk '/^Pages:/ {print $2}')
[ "$pages" = 2 ] || { echo "the job holds $pages pages, not 2"; exit 1; }
# The job asks for the resolution chosen in the printer setup, though the
# print dialog set options of its own.
resolution=$(job_attribute 1 Resolution)
[ "$resolution" = 150x150dpi ] || { echo "the job asks for Resolution '$resolution'"; exit 1; }

: > "$work/decoded.txt"
for page in 1 2; do
  pdftoppm -r 300 -gray -f "$page" -l "$page" "${documents[0]}" | "$zxdecode" >> "$work/decoded.txt"
done
diff -u "$work/expected.txt" "$work/decoded.txt"
echo "printed pages 2 to 3 through the dialog: $(paste -sd' ' "$work/decoded.txt")"
