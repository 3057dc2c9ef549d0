#!/usr/bin/env bash
# Whole runs that verify and write QR Codes and Code 128 on the A4 sheet of
# 3 x 8 labels of examples/ at 600 dpi, timed run by run: 5,000 QR Codes
# verified by "/verify" and by the window's verify command
# (bench_window_verify), 100,000 QR Codes to PDF and 100,000 Code 128
# verified by "/verify". With BASELINE set to another build folder, its
# binaries take turns with ours, side by side; each case gives the median of
# its runs. Every case runs on all cores and again limited to two
# (taskset -c 0,1), as the users' machines have. CASES picks some of the
# cases by name (verify5000, window5000, qrpdf, code128): a baseline older
# than the window's benchmark runs the others.
#
#   [BASELINE=BUILD_DIR] [RUNS=N] [CASES="qrpdf code128"] bench/verify_speed.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
baseline=${BASELINE:+$(cd "$BASELINE" && pwd)}
runs=${RUNS:-3}
cases=" ${CASES:-verify5000 window5000 qrpdf code128} "
binaries=(app/tarrowby)
[[ "$cases" != *" window5000 "* ]] || binaries+=(bench/bench_window_verify)
for dir in "$build" ${baseline:+"$baseline"}; do
  for binary in "${binaries[@]}"; do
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
# Each binary reads APP.INI beside itself, as a portable copy does: a
# folder per build and symbology. Without the marker a copy outside its
# build folder reads the user's APP.INI and composes the default layout.
setup() {  # setup NAME BUILD_DIR TYPE MODULE
  mkdir -p "$work/$1"
  cp "$2/app/tarrowby" "$2/app/tarrowby-widgets.so" "$work/$1/"
  touch "$work/$1/tarrowby.portable"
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

# seconds COMMAND: the wall time of one run, in seconds. A verification
# that finds failures exits 3, and its time counts all the same; any other
# failure stops the benchmark, whose figures would mean nothing.
seconds() {
  local from to status=0
  from=$(date +%s%N)
  bash -c "$1" >/dev/null 2>"$work/run.err" || status=$?
  to=$(date +%s%N)
  if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
    { echo "failed (exit $status): $1"; head -5 "$work/run.err"; } >&2
    exit 1
  fi
  awk -v n=$((to - from)) 'BEGIN { printf "%.3f", n / 1e9 }'
}

# median TIMES...: the middle one of the times (the mean of the middle two).
median() {
  printf '%s\n' "$@" | sort -g | awk '{ t[NR] = $1 }
    END { if (NR % 2) print t[(NR + 1) / 2]; else printf "%.3f\n", (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}

# compare TITLE COMMAND_WITH_@: runs the command for ours and the baseline,
# @ standing for the folder (ours-qr or base-qr, ours-128 or base-128) and
# % for the build folder. The two take turns, run by run, so that the load
# others put on a shared machine meanwhile falls on both alike.
compare() {
  local title=$1 command=$2 kind=$3
  local cores
  for cores in all "0,1"; do
    local prefix=""
    [ "$cores" = all ] || prefix="taskset -c $cores "
    local ours="$prefix${command//@/$work/ours-$kind}"
    ours=${ours//%/$build}
    local base=""
    if [ -n "$baseline" ]; then
      base="$prefix${command//@/$work/base-$kind}"
      base=${base//%/$baseline}
    fi
    echo "== $title, $cores cores (load average before: $(cut -d' ' -f1-3 /proc/loadavg))"
    local our_times=() base_times=() run
    for ((run = 1; run <= runs; run++)); do
      local took
      took=$(seconds "$ours") || exit 1
      our_times+=("$took")
      if [ -n "$base" ]; then
        took=$(seconds "$base") || exit 1
        base_times+=("$took")
      fi
    done
    local our_median base_median
    our_median=$(median "${our_times[@]}")
    echo "ours:     median $our_median s of ${our_times[*]}"
    if [ -n "$base" ]; then
      base_median=$(median "${base_times[@]}")
      echo "baseline: median $base_median s of ${base_times[*]}"
      awk -v o="$our_median" -v b="$base_median" 'BEGIN { printf "ours / baseline: %.2f\n", o / b }'
    fi
  done
}

wanted() { [[ "$cases" == *" $1 "* ]]; }
if wanted verify5000; then
  compare "5,000 QR Codes, /verify" "@/tarrowby $work/5000.txt /verify" qr
fi
if wanted window5000; then
  compare "5,000 QR Codes, the window's verify command" "%/bench/bench_window_verify @ $work/5000.txt" qr
fi
if wanted qrpdf; then
  compare "100,000 QR Codes, /pdf" "@/tarrowby $work/100000.txt /pdf $work/out.pdf" qr
fi
if wanted code128; then
  compare "100,000 Code 128, /verify" "@/tarrowby $work/100000.txt /verify" 128
fi
