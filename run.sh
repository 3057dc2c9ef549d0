#!/usr/bin/env bash
# Builds Tarrowby and runs it with the given arguments, in the caller's
# folder, so that relative file names mean what they say:
#   ./run.sh                         the window
#   ./run.sh LIST.txt /pc            print the list on the default printer and end
#   ./run.sh LIST.txt /p             print through the print dialog, then the window
#   ./run.sh LIST.txt /pdf OUT.pdf   write the pages to a PDF file instead
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
  cd "$root"
  source scripts/deps.sh
  ensure_packages "${TARROWBY_BUILD_PACKAGES[@]}"
  quiet_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
) >&2
exec "$root/build/app/tarrowby" "$@"
