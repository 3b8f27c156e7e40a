#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# check-man-page.sh PAGE [PROGRAM]
# Renders a manual page as man(1) does for a terminal and fails on any warning
# of the formatter. With PROGRAM, also checks that the page is in step with
# 'PROGRAM --help': every long option the help names, and every exit status it
# lists, appears in the page.
set -eu
page=$1
program=${2:-}

warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
  man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "man reports on $page:"
  echo "$warnings"
  exit 1
fi

[ -n "$program" ] || exit 0

help=$("$program" --help)
# The page as plain text, one paragraph a line, without hyphenation.
text=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man --nh --nj -E UTF-8 -l "$page" | col -b)

status=0
for option in $(printf '%s\n' "$help" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  if ! printf '%s\n' "$text" | grep -q -- "$option"; then
    echo "$page does not mention $option, which '$program --help' lists"
    status=1
  fi
done
# Exit statuses are listed in the help as lines "  N  text".
exits=$(printf '%s\n' "$text" | sed -n '/^EXIT STATUS/,/^[A-Z]/p')
for code in $(printf '%s\n' "$help" | sed -n 's/^  \([0-9]\)  .*/\1/p'); do
  if ! printf '%s\n' "$exits" | grep -Eq "^ +$code( |$)"; then
    echo "$page does not list exit status $code, which '$program --help' lists"
    status=1
  fi
done
exit $status
