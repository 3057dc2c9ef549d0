#!/usr/bin/env bash
# The print command of the window through a private CUPS scheduler: the
# print dialog (answered by the test) narrows the job to pages 2 to 3 of 4,
# and the document the spooler received must hold exactly those two pages
# with their symbols in order.
#   print_through_dialog.sh DRIVER ZXDECODE
set -euo pipefail
driver=$1
zxdecode=$2
work=$(mktemp -d)
chmod a+rx "$work"
server=$work/cups
cupsd_pid=
cleanup() {
  if [ -n "$cupsd_pid" ]; then kill "$cupsd_pid" 2>/dev/null || true; wait "$cupsd_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$server"/{spool/tmp,cache,log,state,ppd}
chmod -R a+rwx "$server"
cat > "$server/cupsd.conf" <<CONF
Listen $server/cups.sock
LogLevel warn
PreserveJobFiles Yes
PreserveJobHistory Yes
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
cat > "$server/cups-files.conf" <<CONF
ServerRoot $server
RequestRoot $server/spool
TempDir $server/spool/tmp
CacheDir $server/cache
StateDir $server/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
ErrorLog $server/log/error_log
AccessLog $server/log/access_log
PageLog $server/log/page_log
FileDevice Yes
Sandboxing Relaxed
CONF
/usr/sbin/cupsd -f -c "$server/cupsd.conf" -s "$server/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$server/cups.sock
for _ in $(seq 50); do [ -S "$CUPS_SERVER" ] && break; sleep 0.1; done
lpadmin -p tarrowby_dialog -E -v file:///dev/null 2>/dev/null
lpadmin -d tarrowby_dialog
export PRINTER=tarrowby_dialog

mkdir "$work/app"
"$driver" "$work/app" > "$work/expected.txt"

for _ in $(seq 100); do
  [ -z "$(lpstat -o tarrowby_dialog 2>/dev/null)" ] && break
  sleep 0.1
done
shopt -s nullglob
documents=("$server"/spool/d*-001)
[ ${#documents[@]} -eq 1 ] || { echo "expected one job, found ${#documents[@]}"; exit 1; }
pages=$(pdfinfo "${documents[0]}" | awk '/^Pages:/ {print $2}')
[ "$pages" = 2 ] || { echo "the job holds $pages pages, not 2"; exit 1; }

: > "$work/decoded.txt"
for page in 1 2; do
  pdftoppm -r 300 -gray -f "$page" -l "$page" "${documents[0]}" | "$zxdecode" >> "$work/decoded.txt"
done
diff -u "$work/expected.txt" "$work/decoded.txt"
echo "printed pages 2 to 3 through the dialog: $(paste -sd' ' "$work/decoded.txt")"
