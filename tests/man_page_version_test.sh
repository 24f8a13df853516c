#!/bin/sh
# Checks that the rendered manual page's title line carries the version of
# the newest debian/changelog entry, as Debian's own parser reads it, and a
# date. Usage: man_page_version_test.sh CHANGELOG PAGE. Exits 77 (skipped)
# where dpkg-parsechangelog is missing.
command -v dpkg-parsechangelog >/dev/null || exit 77
version=$(dpkg-parsechangelog -l "$1" -S Version) || exit 1
date=$(date -u +%F -d "$(dpkg-parsechangelog -l "$1" -S Date)") || exit 1
expected=".TH WIDGET-STOCK 1 \"$date\" \"widget-stock $version\" \"User Commands\""
title=$(head -n 1 "$2")
if [ "$title" != "$expected" ]; then
  echo "expected: $expected"
  echo "found:    $title"
  exit 1
fi
