#!/usr/bin/env bash
# TARROWBY MANPAGE: the manual page renders without a warning from groff and
# names every switch, file kind and exit status that "tarrowby --help" names,
# so that the two cannot drift apart.
source "$(dirname "$0")/../e2e/common.sh"
tarrowby=$1
manpage=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -l "$manpage" >"$work/man.txt" 2>"$work/warnings.txt" ||
  fail "man cannot render the page: $(cat "$work/warnings.txt")"
[ -s "$work/warnings.txt" ] && fail "groff warns: $(cat "$work/warnings.txt")"
LANG=en_US.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= "$tarrowby" --help >"$work/help.txt" ||
  fail "--help failed"

# The switches: words of the usage (up to its examples) that start with "/"
# or "-" standing alone, not paths.
switches=$(sed '/^Examples:/q' "$work/help.txt" |
  grep -oE '(^|[ (|])(/[a-z]+|--?[a-z]+)([ ,:)|]|$)' | sed -E 's/^[ (|]//; s/[ ,:)|]$//' | sort -u)
[ -n "$switches" ] || fail "no switch found in --help"
for switch in $switches; do
  grep -qE "(^|[^a-z/-])$switch([^a-z]|$)" "$work/man.txt" || fail "the manual page lacks $switch"
done
for kind in .txt .Txm .pdf; do
  grep -qF "$kind" "$work/help.txt" && ! grep -qF "$kind" "$work/man.txt" &&
    fail "the manual page names no $kind file"
done

# The exit statuses: each one --help lists is a paragraph of EXIT STATUS.
statuses=$(sed -n '/^Exit status/,$p' "$work/help.txt" | grep -oE '^  [0-9]+ ' | tr -d ' ')
[ -n "$statuses" ] || fail "no exit status found in --help"
sed -n '/^EXIT STATUS/,/^[A-Z]/p' "$work/man.txt" >"$work/statuses.txt"
for status in $statuses; do
  grep -qE "^ +$status +[A-Z]" "$work/statuses.txt" || fail "the manual page lacks exit status $status"
done
echo PASS
