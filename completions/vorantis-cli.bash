# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for vorantis-cli

_vorantis_cli() {
  local cur prev words cword split
  _init_completion -s || return

  case $prev in
    -b | --band)
      COMPREPLY=($(compgen -W '40M 75M 80M 160M' -- "$cur"))
      return
      ;;
    -s | --search)
      COMPREPLY=($(compgen -W 'pairs three-of-a-kind straights flushes
        straight-flushes royal-flushes' -- "$cur"))
      return
      ;;
    --format)
      COMPREPLY=($(compgen -W 'text json tsv' -- "$cur"))
      return
      ;;
    -h | --help | -V | --version)
      return
      ;;
  esac
  $split && return

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W '--band= --search= --stats --format= --progress
      --no-progress --quiet --help --version -b -s -q -h -V' -- "$cur"))
    [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
    return
  fi
  _filedir '@(adi|adif|ADI|ADIF)'
} && complete -F _vorantis_cli vorantis-cli
