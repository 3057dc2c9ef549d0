# Sourced by the end-to-end tests.
set -euo pipefail

# fail MESSAGE: ends the test.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# needs_root REASON: ends the test as skipped (status 77, which ctest counts
# as a skip) with the reason printed, unless it runs as root.
needs_root() {
  [ "$(id -u)" = 0 ] && return 0
  echo "SKIP: needs root: $*"
  exit 77
}

# make_codes COUNT PREFIX FILE: a list file of COUNT codes, CR LF line ends.
make_codes() {
  local count=$1 prefix=$2 file=$3 i
  for ((i = 1; i <= count; i++)); do printf '%s%05d\r\n' "$prefix" "$i"; done >"$file"
}

# write_odd_margin_layout FILE: Code 128 at 3 dots a module, in blocks of
# 1001 dots from a margin of an odd number of dots, frames off: a layout
# whose every bar edge is a whole device dot only if the page starts on one.
write_odd_margin_layout() {
  cat >"$1" <<'INI'
[Txm]
Type=5
W=1001
H=401
W1=51
H1=51
W2=0
H2=0
Height=200
Module=3
FontSize=8
[Setup]
ShowGrid=0
INI
}

# decode_on_whole_modules ZXRUNS MODULE WHAT PAGE...: every code of the pages,
# in order, read with every element whole modules of MODULE dots, equals
# expected.txt.
decode_on_whole_modules() {
  local zxruns=$1 module=$2 what=$3 page
  shift 3
  : >decoded.txt
  for page in "$@"; do
    "$zxruns" "$module" "$page" >>decoded.txt ||
      fail "$what, $page: elements off the dot grid: $(grep -P '\t' decoded.txt | head -3)"
  done
  diff expected.txt decoded.txt >/dev/null ||
    fail "$what: decoded codes differ: $(diff expected.txt decoded.txt | head -5)"
}

# pdf_pages PDF: the page count poppler reads.
pdf_pages() {
  pdfinfo "$1" | awk '/^Pages:/ { print $2 }'
}

# decode_pdf ZXDECODE PDF [DPI]: every symbol of every page, in page and
# reading order, one text per line, read by ZXing from a rendering at DPI
# (300 unless given).
decode_pdf() {
  local zxdecode=$1 pdf=$2 dpi=${3:-300} dir
  dir=$(mktemp -d)
  pdftoppm -r "$dpi" -gray "$pdf" "$dir/page"
  local page
  for page in $(ls "$dir"/page-*.pgm | sort -V); do "$zxdecode" "$page"; done
  rm -rf "$dir"
}

# install_program TARROWBY DIR: the program and its module with the window
# and printing in a folder of their own, marked portable, so that the
# APP.INI beside them is the test's.
install_program() {
  mkdir -p "$2"
  cp "$1" "$2/tarrowby"
  cp "$(dirname "$1")/tarrowby-widgets.so" "$2/"
  touch "$2/tarrowby.portable"
}

# enter_work_folder TARROWBY [CLEANUP]: a fresh folder to work in, removed at
# exit after CLEANUP has run, readable by the scheduler's filters, with the
# program in bin/ beside an APP.INI of the test's own; no display, and no
# printer until the test starts a scheduler of its own.
enter_work_folder() {
  work=$(mktemp -d)
  chmod 0755 "$work"
  trap "${2:-:}; rm -rf \"\$work\"" EXIT
  install_program "$1" "$work/bin"
  cd "$work"
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
  export CUPS_SERVER="$work/no-printer.sock"
}
