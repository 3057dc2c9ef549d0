#!/usr/bin/env bash
# TARROWBY SHIM: SIGINT while the window saves APP.INI (the module loaded,
# the save made by the window's code) ends the program as SIGINT does and
# leaves no temporary file in the state folder. The shim closes the window
# and raises SIGINT once the save's temporary file is complete.
source "$(dirname "$0")/common.sh"
tarrowby=$1
shim=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
install_program "$tarrowby" "$work/program"
printf '[Txm]\r\nType=5\r\nW=300\r\nH=150\r\n' >"$work/program/APP.INI"
before=$(cat "$work/program/APP.INI")
cd "$work"
status=0
env QT_QPA_PLATFORM=offscreen CUPS_SERVER="$work/no-printer.sock" LD_PRELOAD="$shim" \
  timeout 60 program/tarrowby 2>err.txt || status=$?
grep -q '^interrupted while saving through .*/program/\.tarrowby-.*\.tmp$' err.txt ||
  fail "the window's save was not interrupted ($status): $(head -3 err.txt)"
[ "$status" = 130 ] || fail "the program did not end by SIGINT: status $status"
left=$(find "$work/program" -name '*.tmp')
[ -z "$left" ] || fail "temporary files left: $left"
[ "$(cat "$work/program/APP.INI")" = "$before" ] || fail "APP.INI changed by an interrupted save"
echo PASS
