#!/bin/bash
# The bash completion offers the commands, the catalogue's options, maps
# plain and gzipped (in any letter case) and folders where maps are wanted.
# Not -e or -u: the completion helpers are not written for them.
completion=$1
helpers=/usr/share/bash-completion/bash_completion
[[ -r $helpers ]] || { echo "bash-completion is missing ($helpers)" >&2; exit 1; }
# shellcheck source=/dev/null
source "$helpers"
# shellcheck source=/dev/null
source "$completion"

box=$(mktemp -d)
trap 'rm -rf "$box"' EXIT
cd "$box"
touch a.pud b.pud.gz C.PUD d.txt e.gz
mkdir sub

fail=0
# complete LINE EXPECTED...: the words offered for the last word of LINE.
complete_line() {
    local line=$1
    shift
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _tarnwick_cli tarnwick-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
    local want
    want=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
    if [[ $got != "$want" ]]; then
        echo "'$line': offered [$got], expected [$want]" >&2
        fail=1
    fi
}

complete_line "tarnwick-cli ca" catalog
complete_line "tarnwick-cli catalog --" --output --title --jobs --link-maps --help
complete_line "tarnwick-cli info -" --recursive --json --help
complete_line "tarnwick-cli info " a.pud b.pud.gz C.PUD sub
complete_line "tarnwick-cli catalog " a.pud b.pud.gz C.PUD sub
complete_line "tarnwick-cli catalog sub -o " sub
exit $fail
