#!/usr/bin/env bash
# A link planted by another user in a shared sticky folder is not followed
# by "/pdf"; one's own link is. Only root can give a link another owner.
source "$(dirname "$0")/common.sh"
tarrowby=$1
needs_root "gives a link in a shared folder another user's name"

enter_work_folder "$tarrowby"
make_codes 30 LINK list.txt
bin/tarrowby list.txt /pdf reference.pdf 2>stderr.txt || fail "reference run: $(cat stderr.txt)"

shared=$work/shared
mkdir -m 1777 "$shared"
printf 'secret' >secret.conf
ln -s "$work/secret.conf" "$shared/planted.pdf"
chown -h 65534:65534 "$shared/planted.pdf"
status=0
bin/tarrowby list.txt /pdf "$shared/planted.pdf" 2>stderr.txt || status=$?
[ "$status" = 1 ] || fail "a planted link: exit status $status"
grep -qF "Cannot create file $shared/planted.pdf" stderr.txt || fail "a planted link: $(cat stderr.txt)"
[ "$(cat secret.conf)" = secret ] || fail "the planted link was followed"
ln -s "$work/own.pdf" "$shared/own.pdf"
bin/tarrowby list.txt /pdf "$shared/own.pdf" 2>stderr.txt || fail "own link: $(cat stderr.txt)"
cmp -s own.pdf reference.pdf || fail "own link: no PDF behind it"
echo "PASS"
