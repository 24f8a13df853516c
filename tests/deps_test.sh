#!/usr/bin/env bash
# Tests ./deps.sh and its use by make run, on a PATH of stand-ins: g++ that
# lacks the headers named in $MISSING, id that answers $FAKE_UID, sudo that
# asks for a password, and apt-get and cmake that only log their calls.
# Usage: tests/deps_test.sh [source folder]
set -euo pipefail
source_dir=$(cd "${1:-$(dirname "$0")/..}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
log=$work/log
mkdir -p "$bin"

stand_in() {
  printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$bin/$1"
  chmod +x "$bin/$1"
}
stand_in g++ 'header=$(cat); for h in $MISSING; do [[ $header == *"<$h>"* ]] && exit 1; done; exit 0'
stand_in id 'echo "$FAKE_UID"'
stand_in sudo 'echo "sudo: a password is required" >&2; exit 1'
stand_in apt-get "echo \"apt-get \$*\" >>'$log'"
stand_in cmake "echo \"cmake \$*\" >>'$log'"
stand_in env 'while [[ $1 == *=* ]]; do export "$1"; shift; done; "$@"'
for tool in bash make cat; do ln -s "$(command -v $tool)" "$bin/$tool"; done

failures=0
# Runs ./deps.sh or make with the stand-ins alone on the PATH, and compares
# its exit status, its standard error (against the pattern $3) and the
# logged calls with $2 to $4.
check() {
  local name=$1 want_status=$2 want_err=$3 want_log=$4 status=0 err
  shift 4
  : >"$log"
  err=$(cd "$source_dir" && PATH=$bin "$@" 2>&1 >/dev/null) || status=$?
  if [ "$status" != "$want_status" ] || [[ $err != $want_err ]] ||
    [ "$(cat "$log")" != "$want_log" ]; then
    printf 'FAIL %s: status %s, said:\n%s\nlogged:\n%s\n' \
      "$name" "$status" "$err" "$(cat "$log")"
    failures=$((failures + 1))
  fi
}

export FAKE_UID=1000 MISSING=unicode/uchar.h
check "a user without sudo is told the command, and make stops before CMake" \
  2 "*; install with: sudo apt-get install libicu-dev*" "" \
  make --no-print-directory run BUILD="$work/build"
check "a user without sudo: the check itself exits 1" \
  1 "the build needs libicu-dev; install with: sudo apt-get install libicu-dev" \
  "" ./deps.sh build
MISSING="unicode/uchar.h gtest/gtest.h"
check "the tests add GoogleTest" \
  1 "*: sudo apt-get install libicu-dev libgtest-dev" "" ./deps.sh test
check "the build alone does not need GoogleTest" \
  1 "*: sudo apt-get install libicu-dev" "" ./deps.sh build

FAKE_UID=0 MISSING=unicode/uchar.h
check "root installs only what is missing, after one update" \
  0 "installing libicu-dev" "apt-get update -qq
apt-get install -y -qq --no-install-recommends libicu-dev" ./deps.sh build

MISSING=
for uid in 0 1000; do
  FAKE_UID=$uid
  check "nothing missing, uid $uid: silent, and apt is not touched" 0 "" "" ./deps.sh test
done

rm "$bin/apt-get"
FAKE_UID=0 MISSING=unicode/uchar.h
check "without apt-get, the package is named and nothing runs" \
  1 "*lacks what these Debian packages give: libicu-dev.*" "" ./deps.sh build

# The README names every package that the table may install.
while read -r _ package _; do
  grep -qF "\`$package\`" "$source_dir/README.md" ||
    { echo "FAIL the README does not name $package"; failures=$((failures + 1)); }
done < <(sed -n '/^build /,/^EOF$/p' "$source_dir/deps.sh" | grep -v '^EOF$')

[ "$failures" -eq 0 ] && echo "deps.sh: every case holds"
exit $((failures > 0))
