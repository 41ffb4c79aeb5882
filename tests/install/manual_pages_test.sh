#!/usr/bin/env bash
# The manual pages against the programs: each page lists the options of its
# program's --help, in the same order, with the same value names, and
# "man --warnings" finds nothing to say about it.
#   manual_pages_test.sh CLI APP MAN_DIR   (APP may be "" without the desktop program)
set -uo pipefail
cli=$1 app=$2 man_dir=$3
failures=0

# "-c, --compounds SOUBOR" from an option line of --help; wrapped description
# lines are indented deeper and value names are written in capitals.
help_options() {
    sed -nE 's/^ {2,6}((-[[:alnum:]], )?--[[:alnum:]-]+( [[:upper:]]+)?).*/\1/p'
}

# The same from the tag lines of the .TP paragraphs in the section VOLBY.
page_options() {
    awk '/^\.SH / { inside = ($2 == "VOLBY") } inside && tag { print } { tag = inside && /^\.TP/ }' "$1" |
        sed -E 's/\\f[BIRP]//g; s/\\-/-/g' | grep -E '^-' | help_options_from_page
}
help_options_from_page() { sed -nE 's/^((-[[:alnum:]], )?--[[:alnum:]-]+( [[:upper:]]+)?).*/\1/p'; }

compare() {
    local name=$1 page=$2
    shift 2
    local from_help from_page
    from_help=$("$@" --help | help_options)
    from_page=$(page_options "$page")
    if [[ -z $from_help || $from_help != "$from_page" ]]; then
        echo "$name: the options of --help and of $(basename "$page") differ:"
        diff <(echo "$from_help") <(echo "$from_page") | sed 's/^</  --help:/; s/^>/  page:  /'
        failures=$((failures + 1))
    fi
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)
    if [[ -n $warnings ]]; then
        echo "$name: man --warnings: $warnings"
        failures=$((failures + 1))
    fi
}

command -v man > /dev/null || { echo "man is not installed (man-db)"; exit 77; }
compare zirivorividerad-cli "$man_dir/zirivorividerad-cli.1" "$cli"
[[ -n $app ]] && compare zirivorividerad "$man_dir/zirivorividerad.1" env QT_QPA_PLATFORM=offscreen "$app"
exit $((failures > 0))
