#!/usr/bin/env bash
# Whole "/pdf" runs on the A4 sheet of 3 x 8 labels of examples/ at 600 dpi,
# timed by hyperfine side by side: 100,000 Code 128 codes as a plain list,
# and the same codes as a CSV table of code, name and price with two
# caption lines (the name below, the price above). With BASELINE set to
# another build folder, its binary writes the plain list in the same
# hyperfine call.
#
#   [BASELINE=BUILD_DIR] [RUNS=N] bench/table_list.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
baseline=${BASELINE:+$(cd "$BASELINE" && pwd)}
runs=${RUNS:-3}
for dir in "$build" ${baseline:+"$baseline"}; do
  [ -x "$dir/app/tarrowby" ] || { echo "no $dir/app/tarrowby; build it first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen CUPS_SERVER="$work/no-printer.sock"
unset DISPLAY WAYLAND_DISPLAY
# A portable copy reads the APP.INI beside it, none here: the layout comes
# from the layout file of each run.
setup() {  # setup NAME BUILD_DIR
  mkdir -p "$work/$1"
  cp "$2/app/tarrowby" "$2/app/tarrowby-widgets.so" "$work/$1/"
  touch "$work/$1/tarrowby.portable"
}
setup ours "$build"
[ -z "$baseline" ] || setup base "$baseline"
cp "$root/examples/a4-3x8-600dpi.Txm" "$work/plain.Txm"
# The same layout with the table's roles and two caption lines.
awk '/^\[TextFont\]/ {
  print "CodeColumn=Code"; print "Caption1={Name}"; print "Caption2=Price: {Price}"
  print "Caption2Place=Above"; print "Caption2Bold=1"
} { print }' "$root/examples/a4-3x8-600dpi.Txm" >"$work/table.Txm"
awk 'BEGIN { for (i = 1; i <= 100000; i++) printf "TB%06d\r\n", i }' >"$work/100000.txt"
awk 'BEGIN {
  print "Code,Name,Price\r"
  for (i = 1; i <= 100000; i++) printf "TB%06d,\"Item %d, box of %d\",%d.%02d\r\n", i, i, i % 50 + 1, i % 90 + 1, i % 100
}' >"$work/100000.csv"

commands=("$work/ours/tarrowby $work/100000.txt /pdf $work/plain.pdf $work/plain.Txm"
  "$work/ours/tarrowby $work/100000.csv /pdf $work/table.pdf $work/table.Txm")
names=("plain list" "table, two captions")
if [ -n "$baseline" ]; then
  commands+=("$work/base/tarrowby $work/100000.txt /pdf $work/base.pdf $work/plain.Txm")
  names+=("baseline, plain list")
fi
args=()
for i in "${!commands[@]}"; do args+=(-n "${names[$i]}" "${commands[$i]}"); done
hyperfine --runs "$runs" --warmup 1 "${args[@]}"
