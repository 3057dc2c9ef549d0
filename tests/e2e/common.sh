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
