#!/usr/bin/env bash
# Builds Tarrowby and runs it with the given arguments:
#   ./run.sh                       the window
#   ./run.sh LIST.txt /pc          print the list on the default printer and end
#   ./run.sh LIST.txt /pdf OUT.pdf write the pages to a PDF file instead
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages "${TARROWBY_BUILD_PACKAGES[@]}"
configure_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
exec build/app/tarrowby "$@"
