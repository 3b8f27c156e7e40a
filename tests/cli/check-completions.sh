#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# check-completions.sh PROGRAM COMPLETIONS_DIR
# The shell completions offer every long option, band and search name that
# 'PROGRAM --help' lists, and the shells that are installed read them.
set -eu
program=$1
dir=$2
help=$("$program" --help)
status=0
words=$(printf '%s\n' "$help" | grep -o -- '--[a-z][a-z-]*' | sort -u)
words="$words 40M 75M 80M 160M pairs three-of-a-kind straights flushes straight-flushes
royal-flushes json tsv"
for file in "$dir/vorantis-cli.bash" "$dir/_vorantis-cli" "$dir/vorantis-cli.fish"; do
  for word in $words; do
    name=$word
    # fish names long options without their dashes.
    case "$file" in *.fish) name=${word#--} ;; esac
    if ! grep -q -- "$name" "$file"; then
      echo "$file does not offer $word"
      status=1
    fi
  done
done
bash -n "$dir/vorantis-cli.bash" || status=1
if command -v zsh >/dev/null; then zsh -n "$dir/_vorantis-cli" || status=1; fi
if command -v fish >/dev/null; then fish --no-execute "$dir/vorantis-cli.fish" || status=1; fi
exit $status
