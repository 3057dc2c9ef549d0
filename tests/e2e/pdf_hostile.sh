#!/usr/bin/env bash
# tarrowby LIST /pdf OUT as a careless or hostile user would run it: layout
# files that cannot be read, standard output appended to a log, signals in
# the middle of a run, folders that cannot be written.
source "$(dirname "$0")/common.sh"
tarrowby=$1

enter_work_folder "$tarrowby" 'chattr -i "$work/locked" 2>/dev/null; chmod u+w "$work/locked" 2>/dev/null || true'
make_codes 300 PDF list.txt
bin/tarrowby list.txt /pdf reference.pdf 2>stderr.txt || fail "reference run: $(cat stderr.txt)"

# many_codes COUNT PREFIX FILE: as make_codes, faster for long lists.
many_codes() {
  awk -v n="$1" -v p="$2" 'BEGIN { for (i = 1; i <= n; i++) printf "%s%07d\r\n", p, i }' >"$3"
}

# expect_error TEXT ARGS...: exit status 1 and TEXT on standard error.
expect_error() {
  local expected=$1 status=0
  shift
  bin/tarrowby "$@" 2>stderr.txt || status=$?
  [ "$status" = 1 ] || fail "exit status $status for $*"
  grep -qF "$expected" stderr.txt || fail "for $*: $(cat stderr.txt)"
}

# A layout file that is there but cannot be read is an error, as a missing
# one is. Root reads every file, so root makes the run as another user.
printf '[Txm]\nW=400\n' >locked.TXM
chmod 000 locked.TXM
as_other_user=()
[ "$(id -u)" = 0 ] && as_other_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
status=0
"${as_other_user[@]}" bin/tarrowby list.txt /pdf /dev/null locked.TXM 2>stderr.txt || status=$?
[ "$status" = 1 ] || fail "an unreadable layout file: exit status $status"
grep -qF "Cannot open file locked.TXM" stderr.txt || fail "an unreadable layout file: $(cat stderr.txt)"

# /dev/stdout appended to a log: the log keeps its lines, the PDF follows.
printf 'line one\nline two\n' >app.log
bin/tarrowby list.txt /pdf /dev/stdout >>app.log 2>stderr.txt || fail "into a log: $(cat stderr.txt)"
[ "$(head -n 2 app.log)" = "$(printf 'line one\nline two')" ] || fail "the log lost its lines"
tail -c +19 app.log >from-log.pdf
cmp -s from-log.pdf reference.pdf || fail "the log does not end in the PDF"

# SIGINT and SIGTERM in the middle of a run remove the temporary file, end
# with the signal and leave the old file as it was, readable by its owner
# alone throughout.
many_codes 200000 SIG big.txt
for signal in INT TERM; do
  printf 'old' >signalled.pdf
  chmod 600 signalled.pdf
  # With job control on, a background run does not ignore SIGINT.
  set -m
  bin/tarrowby big.txt /pdf signalled.pdf 2>/dev/null &
  pid=$!
  set +m
  for ((i = 0; i < 600; i++)); do
    temporary=$(ls -A | grep '^\.tarrowby-.*\.tmp$' || true)
    [ -n "$temporary" ] && break
    sleep 0.05
  done
  [ -n "$temporary" ] || fail "SIG$signal: no temporary file appeared"
  [ "$(stat -c %a "$temporary")" = 600 ] || fail "SIG$signal: temporary file mode $(stat -c %a "$temporary")"
  kill -s "$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" = $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: exit status $status"
  [ -z "$(ls -A | grep '\.tmp$' || true)" ] || fail "SIG$signal left $(ls -A | grep '\.tmp$')"
  [ "$(cat signalled.pdf)" = old ] || fail "SIG$signal: the old file changed"
  [ "$(stat -c %a signalled.pdf)" = 600 ] || fail "SIG$signal: mode $(stat -c %a signalled.pdf)"
done

# A file that cannot be made is found before a million codes are composed,
# which takes seconds: a missing folder, a name that is a folder, a folder
# that cannot be written (for root, whom permissions do not stop, only an
# immutable folder is one, where the file system has them).
many_codes 1000000 M million.txt
mkdir -p locked folder.pdf
if [ "$(id -u)" = 0 ]; then chattr +i locked 2>/dev/null || true; else chmod 555 locked; fi
for out in missing/out.pdf folder.pdf locked/out.pdf; do
  [ "$out" = locked/out.pdf ] && [ -w locked ] && continue
  start=$(date +%s%N)
  expect_error "Cannot create file $out" million.txt /pdf "$out"
  elapsed=$((($(date +%s%N) - start) / 1000000))
  [ "$elapsed" -lt 3000 ] || fail "$out: the error came after $elapsed ms"
done

echo "PASS"
