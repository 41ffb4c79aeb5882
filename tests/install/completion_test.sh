#!/usr/bin/env bash
# The bash completion of zirivorividerad-cli, as bash-completion runs it:
# every long option of --help is offered, every option whose value is a file
# completes file names (of its own kind where it has one), -x offers "auto",
# and a formula gets nothing.
#   completion_test.sh CLI COMPLETION_FILE
set -uo pipefail
cli=$(realpath "$1") completion=$(realpath "$2")
[[ -r /usr/share/bash-completion/bash_completion ]] || { echo "bash-completion is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/files"
ln -s "$cli" "$work/bin/zirivorividerad-cli"
touch "$work/files/"{water.txt,equation.rtf,equation.tex,equation.html,equation.pdf}
cd "$work/files"

# Prints what completing the last of the given words offers, sorted, on one line.
complete_words() {
    PATH="$work/bin:$PATH" bash -c '
        source /usr/share/bash-completion/bash_completion
        source "$0"
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE="$*"
        COMP_POINT=${#COMP_LINE}
        _zirivorividerad_cli "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        ((${#COMPREPLY[@]} == 0)) || printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' "$completion" zirivorividerad-cli "$@"
}

failures=0
expect() {
    local expected=$1
    shift
    local offered
    offered=$(complete_words "$@")
    if [[ $offered != "$expected" ]]; then
        echo "completing \"zirivorividerad-cli $*\": offered \"$offered\", expected \"$expected\""
        failures=$((failures + 1))
    fi
}

help=$("$cli" --help)
long_options=$(sed -nE 's/^ {2,6}(-[[:alnum:]], )?(--[[:alnum:]-]+).*/\2/p' <<< "$help" | sort | tr '\n' ' ')
[[ -n $long_options ]] || { echo "no options found in --help"; exit 1; }
expect "$long_options" --
expect "--latex " -p 3 --la
expect "auto " -x ""
expect "" H2 O2 ""

# Options followed by a file name in --help: each completes files.
file_options=$(sed -nE 's/^ {2,6}(-[[:alnum:]], )?(--[[:alnum:]-]+) SOUBOR.*/\2/p' <<< "$help")
for option in $file_options; do
    [[ -n $(complete_words "$option" "") ]] || {
        echo "completing \"zirivorividerad-cli $option \" offers no file"
        failures=$((failures + 1))
    }
done
expect "water.txt " -c ""
expect "equation.rtf " -e ""
expect "equation.pdf " --pdf eq
exit $((failures > 0))
