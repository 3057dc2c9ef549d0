#!/usr/bin/env bash
# Whole runs that verify and write QR Codes and Code 128 on the A4 sheet of
# 3 x 8 labels of examples/ at 600 dpi, timed by hyperfine: 5,000 QR Codes verified by
# "/verify" and by the window's verify command (bench_window_verify),
# 100,000 QR Codes to PDF and 100,000 Code 128 verified by "/verify". With
# BASELINE set to another build folder, its binaries run in the same
# hyperfine call, side by side. Every case runs on all cores and again
# limited to two (taskset -c 0,1), as the users' machines have.
#
#   [BASELINE=BUILD_DIR] [RUNS=N] bench/verify_speed.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
baseline=${BASELINE:+$(cd "$BASELINE" && pwd)}
runs=${RUNS:-3}
for dir in "$build" ${baseline:+"$baseline"}; do
  for binary in app/tarrowby bench/bench_window_verify; do
    [ -x "$dir/$binary" ] || { echo "no $dir/$binary; build it first" >&2; exit 1; }
  done
done

work=$(mktemp -d)
source "$root/tests/e2e/private_cups.sh"
trap 'stop_private_cups; rm -rf "$work"' EXIT
# The A4 sheet of 3 x 8 labels on a Generic PostScript queue at 600 dpi of
# a private scheduler, as a user with a laser printer has it.
/usr/lib/cups/driver/foomatic-db-compressed-ppds cat \
  foomatic-db-compressed-ppds:0/ppd/foomatic-ppd/Generic-PostScript_Printer-Postscript.ppd \
  >"$work/generic-ps.ppd"
start_private_cups "$work/cups" bench600 -P "$work/generic-ps.ppd" -o Resolution=600x600dpi \
  -o PageSize=A4 2>/dev/null
export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
# Each binary reads APP.INI beside itself: a folder per build and symbology.
setup() {  # setup NAME BUILD_DIR TYPE MODULE
  mkdir -p "$work/$1"
  cp "$2/app/tarrowby" "$2/app/tarrowby-widgets.so" "$work/$1/"
  sed -e "s/^Type=5\$/Type=$3/" -e "s/^Module=6\$/Module=$4/" "$root/examples/a4-3x8-600dpi.Txm" \
    >"$work/$1/APP.INI"
}
setup ours-qr "$build" 15 10
setup ours-128 "$build" 5 6
if [ -n "$baseline" ]; then
  setup base-qr "$baseline" 15 10
  setup base-128 "$baseline" 5 6
fi
awk 'BEGIN { for (i = 1; i <= 5000; i++) printf "TB%06d\r\n", i }' >"$work/5000.txt"
awk 'BEGIN { for (i = 1; i <= 100000; i++) printf "TB%06d\r\n", i }' >"$work/100000.txt"

# compare TITLE COMMAND_WITH_@: runs the command for ours and the baseline,
# @ standing for the folder (ours-qr or base-qr, ours-128 or base-128) and
# % for the build folder.
compare() {
  local title=$1 command=$2 kind=$3
  local cores
  for cores in all "0,1"; do
    local prefix=""
    [ "$cores" = all ] || prefix="taskset -c $cores "
    local ours="$prefix${command//@/$work/ours-$kind}"
    local commands=(-n "ours ($cores cores)" "${ours//%/$build}")
    if [ -n "$baseline" ]; then
      local base="$prefix${command//@/$work/base-$kind}"
      commands+=(-n "baseline ($cores cores)" "${base//%/$baseline}")
    fi
    echo "== $title, $cores cores"
    # A verification that finds failures exits 3; its time counts all the same.
    hyperfine --style basic --ignore-failure --runs "$runs" --export-markdown "$work/table.md" \
      "${commands[@]}" >/dev/null
    cat "$work/table.md"
  done
}

compare "5,000 QR Codes, /verify" "@/tarrowby $work/5000.txt /verify" qr
compare "5,000 QR Codes, the window's verify command" "%/bench/bench_window_verify @ $work/5000.txt" qr
compare "100,000 QR Codes, /pdf" "@/tarrowby $work/100000.txt /pdf $work/out.pdf" qr
compare "100,000 Code 128, /verify" "@/tarrowby $work/100000.txt /verify" 128
