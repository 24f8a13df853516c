#!/usr/bin/env bash
# Checks that what a stage needs is on this machine, and installs the
# Debian packages that give what is missing. Usage: ./deps.sh STAGE, where
# STAGE is build (make run), test (make test), ci (.ci/run) or bench
# (bench/run); each stage needs what the ones above it in the table need.
#
# A row is checked by what the build uses, a command or a header (or, for
# the fuzzer's runtime, a file), never by a package name: a machine that has
# it from elsewhere needs nothing. As root, the missing packages are
# installed with apt-get (updated first, once, and only then); otherwise
# through sudo when it needs no password. Where neither works, it names the
# command to run and exits 1. When nothing is missing, it is silent.
set -euo pipefail

# stage  package             check    what the check looks for
read -r -d '' table <<'EOF' || true
build    cmake               command  cmake
build    g++                 command  g++
build    make                command  make
build    libicu-dev          header   unicode/uchar.h
test     libgtest-dev        header   gtest/gtest.h
ci       valgrind            command  valgrind
ci       clang               command  clang++
ci       libclang-rt-14-dev  file     /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a
ci       groff-base          command  groff
ci       dpkg-dev            command  dpkg-buildpackage
ci       bsdutils            command  script
ci       vim                 command  vim
ci       emacs-nox           command  emacs
ci       debhelper           command  dh
ci       dh-elpa             command  dh_elpa
ci       dh-elpa-helper      file     /usr/lib/dh-elpa/helper/install
ci       lintian             command  lintian
ci       devscripts          command  hardening-check
ci       mandoc              command  mandoc
bench    strace              command  strace
bench    valgrind            command  valgrind
EOF

stage=${1:-}
case $stage in
  build) stages=" build " ;;
  test) stages=" build test " ;;
  ci) stages=" build test ci " ;;
  bench) stages=" build bench " ;;
  *) echo "usage: ./deps.sh build|test|ci|bench" >&2; exit 2 ;;
esac

# Succeeds when the C++ compiler finds header $1.
has_header() {
  command -v g++ >/dev/null &&
    printf '#include <%s>\n' "$1" | g++ -x c++ -E -o /dev/null - 2>/dev/null
}

# Succeeds when a file matches the pattern $1.
has_file() {
  local match
  for match in $1; do
    [ -e "$match" ] && return 0
  done
  return 1
}

missing=()
while read -r row_stage package check what; do
  [[ $stages == *" $row_stage "* ]] || continue
  case $check in
    command) command -v "$what" >/dev/null && continue ;;
    header) has_header "$what" && continue ;;
    file) has_file "$what" && continue ;;
  esac
  [[ " ${missing[*]-} " == *" $package "* ]] || missing+=("$package")
done <<<"$table"
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
  echo "this machine lacks what these Debian packages give: ${missing[*]}." \
    "Install the same with its own package manager, then run this again." >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "the build needs ${missing[*]}; install with:" \
    "sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

# Installing a package can move an alternative that is already set (vim
# takes over vi and editor): each one that moved is set back.
alternatives() {
  if command -v update-alternatives >/dev/null; then
    update-alternatives --get-selections 2>/dev/null || true
  fi
}
before=$(alternatives)
echo "installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
declare -A now
while read -r name _ value; do
  [ -n "$name" ] && now[$name]=$value
done < <(alternatives)
while read -r name _ value; do
  if [ -n "$name" ] && [ -n "${now[$name]-}" ] && [ "${now[$name]}" != "$value" ]; then
    "${as_root[@]}" update-alternatives --quiet --set "$name" "$value"
  fi
done <<<"$before"
