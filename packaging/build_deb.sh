#!/usr/bin/env bash
# [BUILD_DIR]: builds the program for /usr with the compiler and linker
# flags Debian builds its packages with (all hardening on), and makes the
# Debian package of it with CPack; prints the package's file name.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-deb}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" \
  "-DCMAKE_MODULE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$dir" >/dev/null
# The archive library writes the guide's Chinese file name only in a UTF-8
# locale.
(cd "$dir" && LC_ALL=C.UTF-8 cpack -G DEB >/dev/null)
ls "$PWD/$dir"/tarrowby_*.deb
