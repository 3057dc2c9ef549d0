#!/usr/bin/env bash
# BUILD_DIR ZXDECODE [install]: CPack makes a Debian package of the build
# whose contents and control data dpkg-deb shows as a distribution wants
# them: the program under /usr, its manual page, completion, metadata, the
# documents and the copyright file, the libraries' packages as dependencies
# found by dpkg-shlibdeps, and no error from lintian. With "install" (root
# only), dpkg installs it, the installed program answers --help, writes a
# PDF whose codes decode, opens its window and its manual page, its metadata
# validates, and dpkg removes it without leaving a file behind.
source "$(dirname "$0")/../e2e/common.sh"
build=$1
zxdecode=$2
install=${3:-}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
if [ "$install" = install ]; then
  needs_root "installs and removes a package with dpkg"
  if dpkg-query -W -f='${db:Status-Status}' tarrowby 2>/dev/null | grep -qx installed; then
    echo "SKIP: tarrowby is installed on this machine already; the test does not replace it"
    exit 77
  fi
fi
# The archive library and tar write the guide's Chinese file name as it is
# only in a UTF-8 locale.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(ls "$work"/out/tarrowby_*.deb)
[ -f "$deb" ] || fail "no package made: $(ls "$work/out")"

dpkg-deb --field "$deb" Package Architecture Section Maintainer >"$work/fields" ||
  fail "dpkg-deb cannot read the package"
depends=$(dpkg-deb --field "$deb" Depends)
depended=$(sed 's/([^)]*)//g; s/|/,/g' <<<"$depends" | tr ',' '\n' | tr -d ' ')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
  libqt6svg6 libcups2 libzint2.11 libzxing2 libfontconfig1 zlib1g libcsv3; do
  grep -qxF "$library" <<<"$depended" || fail "$library is not a dependency: $depends"
done
dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/contents"
for file in /usr/bin/tarrowby /usr/share/man/man1/tarrowby.1.gz \
  /usr/share/bash-completion/completions/tarrowby \
  /usr/share/metainfo/io.github.tarrowby.Tarrowby.metainfo.xml \
  /usr/share/applications/tarrowby.desktop /usr/share/icons/hicolor/scalable/apps/tarrowby.svg \
  /usr/share/doc/tarrowby/copyright /usr/share/doc/tarrowby/changelog.gz \
  /usr/share/doc/tarrowby/README.md /usr/share/doc/tarrowby/如何使用.htm /usr/share/tarrowby/如何使用.htm \
  /usr/share/doc/tarrowby/how-to-use.htm /usr/share/tarrowby/how-to-use.htm; do
  grep -qxF "$file" "$work/contents" || fail "not in the package: $file"
done
grep -q '/tarrowby-widgets\.so$' "$work/contents" || fail "the window's module is not in the package"
grep -q '^/usr/local' "$work/contents" && fail "the package installs into /usr/local"
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qx './md5sums' || fail "no md5sums in the package"

# Lintian's errors fail the package; its warnings are for the packager.
# Lintian leaves its ELF caches in TMPDIR.
TMPDIR=$work lintian --no-tag-display-limit "$deb" >"$work/lintian" 2>&1 || true
if grep -q '^E:' "$work/lintian"; then fail "lintian: $(grep '^E:' "$work/lintian")"; fi
grep '^W:' "$work/lintian" || true

[ "$install" = install ] || { echo PASS; exit 0; }

trap 'dpkg -r tarrowby >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$work/dpkg.log")"
export XDG_CONFIG_HOME="$work/config" HOME="$work" CUPS_SERVER="$work/no-printer.sock"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
cd "$work"
[ "$(command -v tarrowby)" = /usr/bin/tarrowby ] || fail "tarrowby is not /usr/bin/tarrowby"
LANG=en_US.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= tarrowby --help >help.txt || fail "--help failed"
grep -q '^Usage:' help.txt || fail "--help: $(head -3 help.txt)"

# As a user would run it, whose state is in XDG_CONFIG_HOME; the grid's
# frames around the blocks stand in the decoder's way.
mkdir -p "$XDG_CONFIG_HOME/tarrowby"
printf '[Setup]\nShowGrid=0\n' >"$XDG_CONFIG_HOME/tarrowby/APP.INI"
# The list and layout are copied beside it: the source tree may lie in a
# folder that nobody may enter.
tr -d '\r' <"$source_dir/examples/codes.txt" >codes.txt
cp "$source_dir/examples/no-printer.Txm" layout.Txm
chmod -R a+rwX "$work"
setpriv --reuid=nobody --regid=nogroup --clear-groups tarrowby codes.txt /pdf codes.pdf \
  layout.Txm 2>err.txt || fail "the installed /pdf failed: $(cat err.txt)"
decode_pdf "$zxdecode" codes.pdf | uniq | diff - codes.txt >/dev/null ||
  fail "the installed program's PDF does not decode to the list"

# The window, from the installed module: still open after a few seconds.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 tarrowby >window.txt 2>&1 || status=$?
[ "$status" = 124 ] || fail "the installed window ended with status $status: $(cat window.txt)"

MANPAGER=cat MANWIDTH=80 man tarrowby >man.txt 2>man-err.txt || fail "man tarrowby: $(cat man-err.txt)"
for heading in SYNOPSIS OPTIONS 'EXIT STATUS' FILES; do
  grep -q "^$heading" man.txt || fail "the manual page has no $heading"
done
appstreamcli validate --no-net /usr/share/metainfo/io.github.tarrowby.Tarrowby.metainfo.xml \
  >appstream.txt 2>&1 || fail "appstreamcli: $(cat appstream.txt)"

dpkg -r tarrowby >"$work/dpkg.log" 2>&1 || fail "dpkg -r: $(cat "$work/dpkg.log")"
dpkg-query -W -f='${db:Status-Status}' tarrowby 2>/dev/null | grep -qx installed &&
  fail "still installed after dpkg -r"
left=$(while read -r path; do
  if [ -e "$path" ] && [ ! -d "$path" ]; then echo "$path"; fi
done <"$work/contents")
[ -z "$left" ] || fail "left after dpkg -r: $left"
for folder in /usr/lib/tarrowby /usr/share/tarrowby /usr/share/doc/tarrowby; do
  [ -e "$folder" ] && fail "left after dpkg -r: $folder"
done
[ -e /usr/bin/APP.INI ] && fail "the installed program wrote /usr/bin/APP.INI"
# A package with a postrm script (CPack adds one that runs ldconfig when the
# module lies below /usr/lib itself) stays known to dpkg until it is purged;
# the package has no configuration files, so purging removes nothing more.
dpkg --purge tarrowby >"$work/dpkg.log" 2>&1 || fail "dpkg --purge: $(cat "$work/dpkg.log")"
state=$(dpkg-query -W -f='${db:Status-Status}' tarrowby 2>/dev/null || true)
[ -z "$state" ] || [ "$state" = not-installed ] || fail "dpkg still knows tarrowby: $state"
echo PASS
