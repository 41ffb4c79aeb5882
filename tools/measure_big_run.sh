#!/usr/bin/env bash
# Runs the command-line program on twenty compounds at degree 4 (10626
# monomials) and reports its time and peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${CLI:-build/src/cli/zirivorividerad-cli}
out=$(mktemp -d)
/usr/bin/time -v "$cli" -p 4 -c examples/twenty_compounds.txt -r "$out/results.txt" >"$out/stdout.txt" 2>"$out/time.txt" || {
    cat "$out/time.txt"; exit 1; }
grep -E 'Elapsed|Maximum resident' "$out/time.txt"
ls -l "$out/results.txt" "$out/stdout.txt" | awk '{print $5, $9}'
rm -rf "$out"
