# Sourced by the print tests: a CUPS scheduler of the test's own, in a
# folder of its own, reached through a socket of its own, with one queue
# whose job files are kept. Nothing of the machine's own printing is used.
#
#   start_private_cups DIR QUEUE   starts it, QUEUE its default; exports
#                                  CUPS_SERVER, and HOME and CUPS_SERVERROOT in
#                                  DIR so that the user's lpoptions and
#                                  client.conf are the test's own
#   wait_for_jobs SECONDS          waits until no job is pending or printing
#   job_attribute JOB NAME         prints the values of a job's attribute
#   stop_private_cups              stops the scheduler this script started

# The scheduler and its administration tools live in /usr/sbin, which is not
# on the PATH of a user who is not root.
PATH="$PATH:/usr/sbin:/sbin"
# The job goes to the queue the test chooses, not to one the caller's
# environment names; a case that wants them sets them itself.
unset PRINTER LPDEST

start_private_cups() {
  cups_dir=$1
  local queue=$2
  mkdir -p "$cups_dir"/{spool,tmp,cache,state,log,ppd,home}
  chmod 0755 "$cups_dir"
  # Filters run as another user when the scheduler is root's.
  chmod 1777 "$cups_dir/tmp"
  export HOME="$cups_dir/home" CUPS_SERVERROOT="$cups_dir"
  cat >"$cups_dir/cups-files.conf" <<CONF
ServerRoot $cups_dir
RequestRoot $cups_dir/spool
TempDir $cups_dir/tmp
CacheDir $cups_dir/cache
StateDir $cups_dir/state
ErrorLog $cups_dir/log/error_log
AccessLog $cups_dir/log/access_log
PageLog $cups_dir/log/page_log
FileDevice Yes
CONF
  cat >"$cups_dir/cupsd.conf" <<CONF
Listen $cups_dir/cups.sock
Browsing No
LogLevel warn
DefaultAuthType None
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  /usr/sbin/cupsd -f -c "$cups_dir/cupsd.conf" -s "$cups_dir/cups-files.conf" &
  cups_pid=$!
  export CUPS_SERVER="$cups_dir/cups.sock"
  local tries
  for tries in $(seq 100); do
    [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
  done
  lpadmin -p "$queue" -E -v "file:///dev/null" -o printer-is-shared=false "${@:3}"
  lpadmin -d "$queue"
}

wait_for_jobs() {
  local deadline=$((SECONDS + $1))
  while [ -n "$(lpstat -o 2>/dev/null)" ]; do
    if [ $SECONDS -ge $deadline ]; then
      echo "jobs still pending after $1 s" >&2
      return 1
    fi
    sleep 0.2
  done
}

job_attribute() {
  local uri
  uri="ipp://$(printf %s "$CUPS_SERVER" | sed 's#/#%2F#g')/jobs/$1"
  ipptool -tv "$uri" get-job-attributes.test 2>/dev/null |
    awk -v name="$2" '$1 == name && $2 ~ /^\(/ { sub(/^[^=]*= /, ""); print }'
}

stop_private_cups() {
  if [ -n "${cups_pid:-}" ]; then
    kill "$cups_pid" 2>/dev/null || true
    wait "$cups_pid" 2>/dev/null || true
    cups_pid=
  fi
}
