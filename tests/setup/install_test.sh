#!/usr/bin/env bash
# BUILD_DIR ZXDECODE: cmake --install into a temporary prefix puts the
# program, its module with the window and printing, its help page, a valid
# desktop entry and its icon in place; the installed program, whose folder
# its user cannot write, reads its APP.INI from $XDG_CONFIG_HOME/tarrowby and
# not from beside itself, loads Qt's widgets and printing only through the
# module, and finds the module where it was installed.
source "$(dirname "$0")/../e2e/common.sh"
build=$1
zxdecode=$2
work=$(mktemp -d)
# The test takes away write permission from bin/, which rm needs back.
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
for file in bin/tarrowby share/tarrowby/如何使用.htm share/tarrowby/how-to-use.htm \
  share/applications/tarrowby.desktop \
  share/icons/hicolor/scalable/apps/tarrowby.svg; do
  [ -f "$work/prefix/$file" ] || fail "not installed: $file"
done
desktop-file-validate "$work/prefix/share/applications/tarrowby.desktop" ||
  fail "the desktop entry does not validate"
grep -qx 'Icon=tarrowby' "$work/prefix/share/applications/tarrowby.desktop" || fail "icon name"
[ -x "$work/prefix/bin/tarrowby" ] || fail "the program is not executable"
module=$(find "$work/prefix/lib" -name tarrowby-widgets.so)
[ -n "$module" ] || fail "the module with the window and printing is not installed"
if ldd "$work/prefix/bin/tarrowby" | grep -E 'Qt6(Widgets|PrintSupport|Svg)'; then
  fail "the executable itself loads Qt's widgets or printing"
fi

# As the installation's user would run it: a user who cannot write bin/.
as_user=()
if [ "$(id -u)" = 0 ]; then as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups); fi
mkdir -m 777 "$work/home"
export XDG_CONFIG_HOME="$work/home/config" CUPS_SERVER="$work/no-printer.sock"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$XDG_CONFIG_HOME/tarrowby"
make_codes 4 INST "$work/home/list.txt"
# One code a page in the user's APP.INI; 16 a page in the one beside the
# program, which must not be read.
printf '[Txm]\nType=5\nW=600\nH=300\nRows=1\nCols=1\nHeight=70\nModule=2\n[Setup]\nShowGrid=0\n' \
  >"$XDG_CONFIG_HOME/tarrowby/APP.INI"
printf '[Txm]\nType=5\nW=300\nH=150\nHeight=70\nModule=2\n' >"$work/prefix/bin/APP.INI"
chmod -R a+rX "$work/prefix"
chmod a-w "$work/prefix/bin"
chmod -R a+rwX "$work/home"
cd "$work/home"
"${as_user[@]}" env HOME="$work/home" "$work/prefix/bin/tarrowby" list.txt /pdf out.pdf 2>err.txt ||
  fail "the installed program failed: $(cat err.txt)"
[ "$(pdf_pages out.pdf)" = 4 ] || fail "APP.INI of XDG_CONFIG_HOME not used: $(pdf_pages out.pdf) pages"
decode_pdf "$zxdecode" out.pdf | diff - <(tr -d '\r' <list.txt) >/dev/null || fail "codes differ"
"${as_user[@]}" "$work/prefix/bin/tarrowby" --version | grep -q '^Tarrowby ' || fail "--version"
# The English texts are built into the installed program.
"${as_user[@]}" env LANG=en_US.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= "$work/prefix/bin/tarrowby" \
  list.txt /x 2>err.txt || true
grep -qx 'Unknown switch: /x' err.txt || fail "the installed program speaks no English: $(head -3 err.txt)"
# "/pc" runs in the module: no printer is answered from there.
: >"$work/home/empty.txt"
status=0
"${as_user[@]}" env LANG=en_US.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= "$work/prefix/bin/tarrowby" \
  empty.txt /pc 2>err.txt || status=$?
[ "$status" = 1 ] && grep -qx 'No printer is installed, so nothing can be printed; /pdf needs no printer.' err.txt ||
  fail "the installed module did not run \"/pc\" ($status): $(head -3 err.txt)"
# Without its module the program says so, and "/pdf" still runs.
mv "$module" "$work/moved.so"
status=0
"${as_user[@]}" env LANG=en_US.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= "$work/prefix/bin/tarrowby" \
  empty.txt /pc 2>err.txt || status=$?
[ "$status" = 1 ] && grep -q 'The window and printing part of the program is missing' err.txt ||
  fail "a missing module ($status): $(head -3 err.txt)"
status=0
"${as_user[@]}" env LANG=zh_CN.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= "$work/prefix/bin/tarrowby" \
  empty.txt /pc 2>err.txt || status=$?
[ "$status" = 1 ] && grep -q '^找不到程序的窗口和打印部分：' err.txt ||
  fail "a missing module in Chinese ($status): $(head -3 err.txt)"
"${as_user[@]}" env HOME="$work/home" "$work/prefix/bin/tarrowby" list.txt /pdf again.pdf \
  2>err.txt || fail "\"/pdf\" needs the module: $(cat err.txt)"
mv "$work/moved.so" "$module"

# Whoever runs it, root included (who could write bin/), the installed
# program keeps its state under that user's XDG_CONFIG_HOME: "/pdf" reads
# APP.INI from there, and the window makes its folder there as it starts.
# Nothing is written into bin/.
chmod u+w "$work/prefix/bin"
runners=()
if [ "$(id -u)" = 0 ]; then
  runners+=(root)
  if id tester >/dev/null 2>&1 || useradd -m tester 2>/dev/null; then
    runners+=(tester)
  else
    echo "SKIP the user who is not root: no user tester, and useradd failed"
  fi
else
  runners+=("$(id -un)")
fi
before=$(ls -la "$work/prefix/bin")
for runner in "${runners[@]}"; do
  run_as=()
  [ "$runner" = "$(id -un)" ] || run_as=(runuser -u "$runner" --)
  config="$work/home/$runner-config"
  mkdir -p "$config/tarrowby"
  printf '[Txm]\nType=5\nW=600\nH=300\nRows=1\nCols=2\nHeight=70\nModule=2\n[Setup]\nShowGrid=0\n' \
    >"$config/tarrowby/APP.INI"
  chmod -R a+rwX "$work/home"
  "${run_as[@]}" env HOME="$work/home" XDG_CONFIG_HOME="$config" "$work/prefix/bin/tarrowby" \
    list.txt /pdf "$runner.pdf" 2>err.txt || fail "$runner: /pdf failed: $(cat err.txt)"
  [ "$(pdf_pages "$runner.pdf")" = 2 ] || fail "$runner: APP.INI of XDG_CONFIG_HOME not read"
  rm -rf "$config/tarrowby"
  status=0
  "${run_as[@]}" env HOME="$work/home" XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=offscreen \
    timeout 10 "$work/prefix/bin/tarrowby" >/dev/null 2>&1 || status=$?
  [ "$status" = 124 ] || fail "$runner: the window did not run ($status)"
  [ -d "$config/tarrowby" ] || fail "$runner: the window's state folder is not under XDG_CONFIG_HOME"
done
[ "$(ls -la "$work/prefix/bin")" = "$before" ] || fail "something was written in bin/: $(ls "$work/prefix/bin")"
echo PASS
