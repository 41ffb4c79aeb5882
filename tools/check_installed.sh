#!/usr/bin/env bash
# Checks an installed copy of the programs, in a staging folder or on the
# machine itself:
#   tools/check_installed.sh PREFIX FILE_LIST
# PREFIX is where bin/ and share/ lie (/usr for the Debian package); FILE_LIST
# names every installed file, one absolute path a line (cmake's
# install_manifest.txt or dpkg -L). It checks that bin/ holds only programs,
# that the command line computes the water example as its golden case says,
# writes a PDF through its installed module, that the desktop program finds
# its help document offscreen, and that the menu entry, the AppStream metadata
# and the manual pages pass their validators. Prints one line per failure and
# exits 1 after any.
set -uo pipefail

prefix=$(realpath "$1")
file_list=$2
source_dir=$(realpath "$(dirname "$0")/..")
failures=0
fail() {
    echo "check_installed: $*" >&2
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Nothing but programs in bin/.
while IFS= read -r path; do
    case $path in
        "$prefix"/bin/*)
            [[ -x $path ]] && file -b "$path" | grep -q '^ELF' || fail "$path in bin/ is not a program"
            ;;
    esac
done < "$file_list"
for file in bin/zirivorividerad bin/zirivorividerad-cli share/zirivorividerad/STHelp.rtf \
    share/applications/zirivorividerad.desktop share/metainfo/cz.zirivorividerad.evarivo.metainfo.xml \
    share/man/man1/zirivorividerad.1.gz share/man/man1/zirivorividerad-cli.1.gz \
    share/bash-completion/completions/zirivorividerad-cli share/doc/zirivorividerad/changelog.gz; do
    grep -qxF "$prefix/$file" "$file_list" || fail "$prefix/$file is not installed"
done

# The command line on the water example, against its golden case.
case_dir="$source_dir/tests/cli/cases/saved_results_and_equation"
mkdir -p "$work/out"
args=()
while IFS= read -r arg; do args+=("${arg//@OUT@/$work/out}"); done < "$case_dir/args"
(cd "$case_dir" && timeout 60 "$prefix/bin/zirivorividerad-cli" "${args[@]}" > "$work/stdout" 2> "$work/stderr")
code=$?
[[ $code == 0 ]] || fail "zirivorividerad-cli ended with $code: $(cat "$work/stderr")"
cmp -s "$work/stdout" "$case_dir/stdout.txt" || fail "the water example's standard output differs from $case_dir/stdout.txt"
[[ -s $work/stderr ]] && fail "the water example wrote to standard error: $(cat "$work/stderr")"
for expected in "$case_dir"/out/*; do
    cmp -s "$work/out/$(basename "$expected")" "$expected" || fail "$(basename "$expected") differs from $expected"
done

# --pdf loads the PDF module from the installed library folder.
timeout 60 "$prefix/bin/zirivorividerad-cli" -q -p 3 --pdf "$work/water.pdf" H2 O2 H2O 2> "$work/stderr" ||
    fail "zirivorividerad-cli --pdf failed: $(cat "$work/stderr")"
[[ $(head -c 5 "$work/water.pdf" 2> /dev/null) == %PDF- ]] || fail "zirivorividerad-cli --pdf wrote no PDF"

# The desktop program, started offscreen, names the help document it read.
found=$(QT_QPA_PLATFORM=offscreen timeout 60 "$prefix/bin/zirivorividerad" --help-document 2> "$work/stderr")
code=$?
[[ $code == 0 && $found == "$prefix/share/zirivorividerad/STHelp.rtf" ]] ||
    fail "the desktop program did not find its help document (exit $code, \"$found\"): $(grep -v XDG_RUNTIME_DIR "$work/stderr")"

# One version everywhere: the program, its newest AppStream release, the manual pages.
version=$(QT_QPA_PLATFORM=offscreen timeout 60 "$prefix/bin/zirivorividerad" --version 2> /dev/null)
version=${version#zirivorividerad }
release=$(grep -m1 -o '<release version="[^"]*"' "$prefix/share/metainfo/cz.zirivorividerad.evarivo.metainfo.xml" |
    cut -d'"' -f2)
[[ -n $version && $version == "$release" ]] || fail "version $version, newest AppStream release $release"
for page in "$prefix"/share/man/man1/zirivorividerad*.1.gz; do
    zcat "$page" | grep -q "^\.TH .*\"Zirivorividerad evarivo $version\"" || fail "$(basename "$page") is not of version $version"
done

zcat "$prefix/share/doc/zirivorividerad/changelog.gz" | head -n 1 | grep -qF "zirivorividerad ($version)" ||
    fail "the changelog's newest entry is not of version $version"

# The validators: silent on every installed file they know.
output=$(desktop-file-validate "$prefix/share/applications/zirivorividerad.desktop" 2>&1)
[[ -z $output ]] || fail "desktop-file-validate: $output"
output=$(appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/cz.zirivorividerad.evarivo.metainfo.xml" 2>&1)
[[ $? == 0 ]] && ! grep -q '^[EWIP]: ' <<< "$output" || fail "appstreamcli validate: $output"
for page in "$prefix"/share/man/man1/zirivorividerad*.1.gz; do
    output=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)
    [[ -z $output ]] || fail "man --warnings $(basename "$page"): $output"
done

[[ $failures == 0 ]] || exit 1
echo "check_installed: $prefix is complete and works"
