#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets (fuzz/corpus/<target>/) from the
# inputs of the tests: the golden command-line cases (case-*) and the examples
# (example-*). Seeds written by hand, under other names, stay.
#   fuzz/make_seed_corpora.sh
set -euo pipefail
cd "$(dirname "$0")/.."
out=fuzz/corpus
cases=tests/cli/cases
for t in formula typed_matrix compound_list cli_options computation; do
    mkdir -p "$out/$t" && rm -f "$out/$t"/case-* "$out/$t"/example-*
done

# The formulas of a case: its arguments that are neither options nor their values.
case_formulas() {
    local skip=0 arg
    while IFS= read -r arg; do
        if [ $skip -eq 1 ]; then skip=0; continue; fi
        case "$arg" in
            -p|-c|-m|-x|-r|-e|--latex|--html|--pdf) skip=1 ;;
            -q|-h|-E|--smallest|--fractions|--) ;;
            *) printf '%s\n' "$arg" ;;
        esac
    done < "$1"
}
case_degree() { grep -A1 -x -- '-p' "$1" | tail -n1 | grep -E '^[0-9]+$' || echo 2; }

for dir in "$cases"/*/; do
    name=case-$(basename "$dir")
    # The argument list, NUL between arguments.
    tr '\n' '\0' < "$dir/args" | sed 's/\x00$//' > "$out/cli_options/$name"
    formulas=$(case_formulas "$dir/args")
    if [ -f "$dir/compounds.txt" ]; then
        cp "$dir/compounds.txt" "$out/compound_list/$name"
        formulas=$(tr -d '\r' < "$dir/compounds.txt")
    fi
    if [ -n "$formulas" ]; then
        printf '%s' "$formulas" | tr '\n' '\0' > "$out/formula/$name"
        degree=$(case_degree "$dir/args")
        notation=$(grep -q -x -- '-E' "$dir/args" && echo E || true)
        notation+=$(grep -q -x -- '--smallest' "$dir/args" && echo S || true)
        notation+=$(grep -q -x -- '--fractions' "$dir/args" && echo F || true)
        { printf '%s%s\n' "$((degree % 5))" "$notation"; printf '%s\n' "$formulas" | head -n 20; } \
            > "$out/computation/$name"
        grep -q -x -- '-x' "$dir/args" && printf '#\x00\x02\x01\n' >> "$out/computation/$name"
        grep -q -x -- '-m' "$dir/args" && printf '#\x01\n' >> "$out/computation/$name"
    fi
    if [ -f "$dir/matrix.txt" ]; then
        # Compound set 0 (H2 O2 H2O), a point and one reaction; then a comma.
        { printf '\x00\x00\x00'; cat "$dir/matrix.txt"; } > "$out/typed_matrix/$name"
        { printf '\x00\x01\x00'; tr '.' ',' < "$dir/matrix.txt"; } > "$out/typed_matrix/$name-comma"
    fi
done
for file in examples/*.txt; do
    name=example-$(basename "$file" .txt)
    cp "$file" "$out/compound_list/$name"
    tr -d '\r' < "$file" | tr '\n' '\0' > "$out/formula/$name"
    { printf '2\n'; tr -d '\r' < "$file"; } > "$out/computation/$name"
done
echo "seed corpora written to $out"
