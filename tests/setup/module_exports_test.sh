#!/usr/bin/env bash
# TARROWBY MODULE: the module with the window and printing exports its entry
# and nothing else, and no source file of ours is compiled into both the
# executable and the module: each library is in the process once. The
# compile units come from the debug information, which the test build has.
set -euo pipefail
exe=$1
module=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The symbols every shared object defines for the linker's own use.
linker_symbols='^(__bss_start|_edata|_end|_init|_fini)$'
exported=$(nm -D --defined-only "$module" | awk '{ print $3 }' | grep -Ev "$linker_symbols" || true)
[ "$exported" = TarrowbyRunWithWidgets ] ||
  fail "the module exports more than its entry: $(head -5 <<<"$exported" | tr '\n' ' ')"

# compile_units FILE: the source file of every compile unit, one a line.
compile_units() {
  readelf --debug-dump=info --dwarf-depth=1 "$1" |
    awk '/DW_TAG_compile_unit/ { unit = 1 } unit && /DW_AT_name/ { print $NF; unit = 0 }' | sort -u
}
exe_units=$(compile_units "$exe")
module_units=$(compile_units "$module")
[ -n "$exe_units" ] && [ -n "$module_units" ] || fail "no debug information to read"
grep -q 'HeadlessRun\.cpp$' <<<"$exe_units" || fail "the executable has no headless run"
grep -q 'W_Kelvane\.cpp$' <<<"$module_units" || fail "the module has no window"
both=$(comm -12 <(echo "$exe_units") <(echo "$module_units"))
[ -z "$both" ] || fail "compiled into both halves: $(head -5 <<<"$both" | tr '\n' ' ')"
echo PASS
