# Sourced by run.sh and test.sh: installs what the build and the tests need.

TARROWBY_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libqt6svg6-dev qt6-translations-l10n
  fonts-wqy-microhei zlib1g-dev libcups2-dev libzxing-dev libgtest-dev libgmock-dev libbenchmark-dev)
TARROWBY_TEST_PACKAGES=(clang libclang-rt-14-dev poppler-utils cups cups-daemon cups-client
  cups-filters foomatic-db-compressed-ppds barcode ghostscript time)

# ensure_packages NAME...: installs the missing ones as root, or names the
# command that would and stops.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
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
