# Sourced by run.sh and test.sh: installs what the build and the tests need.
# Every name is a real Debian package (never a virtual one, which dpkg never
# reports as installed).

# What building and running the program needs.
TARROWBY_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-translations-l10n
  qt6-tools-dev qt6-l10n-tools
  fonts-wqy-microhei zlib1g-dev libcups2-dev libzint-dev libzxing-dev libfontconfig-dev
  libexpat1-dev libcsv-dev glabels-data)
# What the tests, the fuzzers and the benchmarks need on top.
TARROWBY_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang
  libclang-rt-14-dev poppler-utils cups cups-daemon cups-client cups-filters
  foomatic-db-compressed-ppds barcode ghostscript time desktop-file-utils qpdf mupdf-tools
  hyperfine cups-ipp-utils printer-driver-hpcups zbar-tools dpkg-dev file lintian man-db
  bash-completion appstream)

# missing_packages NAME...: prints the names that are not installed, one a
# line. One dpkg-query for all of them; a name dpkg has never heard of counts
# as missing.
missing_packages() {
  local installed
  installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null |
    awk '$2 == "installed" { sub(/:.*/, "", $1); print $1 }') || true
  local pkg
  for pkg in "$@"; do
    grep -qxF "$pkg" <<<"$installed" || echo "$pkg"
  done
}

# ensure_packages NAME...: does nothing when all are installed; otherwise
# installs the missing ones as root, or names the command that would and
# stops.
ensure_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_build DIR [CMAKE ARGS...]: configures once, then builds.
configure_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir"
}

# quiet_build DIR [CMAKE ARGS...]: as configure_build, but says nothing
# unless it fails, and then shows everything the build said. Before the
# first build it says that one is coming, and how long it takes.
quiet_build() {
  local dir=$1 log status=0
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    echo "Building Tarrowby first; this takes about 8 minutes on two cores, and only once."
  fi
  log=$(mktemp)
  configure_build "$dir" "$@" >"$log" 2>&1 || status=$?
  [ "$status" = 0 ] || cat "$log"
  rm -f "$log"
  return "$status"
}

# preset_build NAME: configures with the preset of CMakePresets.json every
# time (a folder first configured by run.sh gains the tests), then builds.
preset_build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1"
}
