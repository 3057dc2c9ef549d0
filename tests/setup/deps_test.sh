#!/usr/bin/env bash
# scripts/deps.sh with the package tools replaced by stand-ins that record
# every call: nothing runs when all is installed, only the missing names are
# installed as root, a user is told the one command and stopped. Last, the
# real lists against this machine's real package database, which ./test.sh
# has filled: every name is a real package, so none is reported missing.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir "$work/bin"
# dpkg-query as it answers -W -f='${Package} ${db:Status-Status}\n': known
# names with their state, unknown names on standard error and status 1.
cat >"$work/bin/dpkg-query" <<'SH'
#!/usr/bin/env bash
echo "dpkg-query $*" >>"$FAKE_LOG"
shift 2
status=0
for pkg in "$@"; do
  if grep -qxF "$pkg" <<<"$FAKE_INSTALLED"; then echo "$pkg:amd64 installed"
  elif grep -qxF "$pkg" <<<"$FAKE_KNOWN"; then echo "$pkg not-installed"
  else echo "dpkg-query: no packages found matching $pkg" >&2; status=1; fi
done
exit $status
SH
for tool in apt-get apt; do
  printf '#!/usr/bin/env bash\necho "%s $*" >>"$FAKE_LOG"\n' "$tool" >"$work/bin/$tool"
done
printf '#!/usr/bin/env bash\necho "$FAKE_UID"\n' >"$work/bin/id"
chmod +x "$work/bin/"*

# run_ensure UID INSTALLED KNOWN PACKAGES...: ensure_packages in a subshell
# with the stand-ins; its log in $work/log, its output in $work/out.
run_ensure() {
  local uid=$1 installed=$2 known=$3
  shift 3
  : >"$work/log"
  (
    export PATH="$work/bin:$PATH" FAKE_LOG="$work/log" FAKE_UID=$uid
    export FAKE_INSTALLED=$(tr ' ' '\n' <<<"$installed") FAKE_KNOWN=$(tr ' ' '\n' <<<"$known")
    source "$repo/scripts/deps.sh"
    ensure_packages "$@"
  ) >"$work/out" 2>&1
}

# Everything installed: root and user alike run no package tool but the query.
for uid in 0 1000; do
  run_ensure $uid "cmake g++" "" cmake g++ || fail "uid $uid, all installed: $(cat "$work/out")"
  grep -qv '^dpkg-query' "$work/log" && fail "uid $uid, all installed, ran: $(cat "$work/log")"
  [ "$(grep -c . "$work/log")" = 1 ] || fail "one query expected: $(cat "$work/log")"
done

# Root with one name missing and one name dpkg never heard of: both and only
# they are installed.
run_ensure 0 "cmake" "g++" cmake g++ zlib1g-dev || fail "root install: $(cat "$work/out")"
grep -qx 'apt-get install -y -qq --no-install-recommends g++ zlib1g-dev' "$work/log" ||
  fail "root install ran: $(cat "$work/log")"

# A virtual name is never installed, so it is always missing.
run_ensure 0 "qt6-svg-dev" "libqt6svg6-dev" libqt6svg6-dev || true
grep -q 'install.* libqt6svg6-dev' "$work/log" || fail "virtual name taken as installed"

# A user is told the command and stopped, with nothing run.
if run_ensure 1000 "cmake" "g++" cmake g++; then fail "user with a missing package went on"; fi
grep -qx '  sudo apt-get install -y g++' "$work/out" || fail "user message: $(cat "$work/out")"
grep -q '^apt' "$work/log" && fail "user ran: $(cat "$work/log")"

# quiet_build with a stand-in cmake that talks as ninja does and fails when
# told: silent when the build succeeds, the whole output when it fails, and
# the notice of a long first build only while there is no build yet.
cat >"$work/bin/cmake" <<'SH'
#!/usr/bin/env bash
echo "cmake said $*"
echo "ninja: no work to do." >&2
if [ "$1" = -S ]; then touch "$4/build.ninja"; fi
[ -z "${FAKE_BUILD_FAILS:-}" ]
SH
chmod +x "$work/bin/cmake"
run_build() {
  (
    export PATH="$work/bin:$PATH"
    source "$repo/scripts/deps.sh"
    cd "$work" && quiet_build tree -DX=1
  ) >"$work/out" 2>&1
}
mkdir "$work/tree"
run_build || fail "first build: $(cat "$work/out")"
[ "$(grep -c . "$work/out")" = 1 ] && grep -q '^Building Tarrowby first; this takes about' "$work/out" ||
  fail "first build said: $(cat "$work/out")"
run_build || fail "second build: $(cat "$work/out")"
[ -z "$(cat "$work/out")" ] || fail "a build with nothing to do said: $(cat "$work/out")"
if FAKE_BUILD_FAILS=1 run_build; then fail "a failed build passed"; fi
grep -qx 'cmake said --build tree' "$work/out" && grep -qx 'ninja: no work to do.' "$work/out" ||
  fail "a failed build hid its output: $(cat "$work/out")"

# The real lists on this machine: all installed, so nothing is missing.
source "$repo/scripts/deps.sh"
missing=$(missing_packages "${TARROWBY_BUILD_PACKAGES[@]}" "${TARROWBY_TEST_PACKAGES[@]}")
[ -z "$missing" ] || fail "reported missing on a machine that has them all: $missing"

# The README's two install commands name exactly the two lists.
readme_command() {
  awk -v n="$1" '/^sudo apt-get install / { found++ }
    found == n { line = line " " $0; if ($0 !~ /\\$/) exit }
    END { print line }' "$repo/README.md" | tr -d '\\' | tr ' ' '\n' |
    grep -v -e '^$' -e '^sudo$' -e '^apt-get$' -e '^install$' | sort
}
diff <(readme_command 1) <(printf '%s\n' "${TARROWBY_BUILD_PACKAGES[@]}" | sort) ||
  fail "the README's build packages differ from scripts/deps.sh"
diff <(readme_command 2) <(printf '%s\n' "${TARROWBY_TEST_PACKAGES[@]}" | sort) ||
  fail "the README's test packages differ from scripts/deps.sh"
echo PASS
