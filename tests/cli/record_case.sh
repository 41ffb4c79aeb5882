#!/usr/bin/env bash
# Records a new golden case from the current command-line program:
#   tests/cli/record_case.sh NAME [ARG ...]
# Writes cases/NAME/{args,stdout.txt,stderr.txt,exit_code,out/}. Read every
# recorded file before committing it: a golden file is only as right as the
# review it got.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=${CLI:-$here/../../build/src/cli/zirivorividerad-cli}
name=$1; shift
dir=$here/cases/$name
mkdir -p "$dir"
: > "$dir/args"
for a in "$@"; do printf '%s\n' "$a" >> "$dir/args"; done
out=$(mktemp -d)
mapfile -t argv < <(sed "s#@OUT@#$out#g" "$dir/args")
(cd "$dir" && "$cli" "${argv[@]}" >"$dir/stdout.txt" 2>"$dir/stderr.txt")
code=$?
[ "$code" -ne 0 ] && echo "$code" > "$dir/exit_code" || rm -f "$dir/exit_code"
[ -s "$dir/stderr.txt" ] || rm -f "$dir/stderr.txt"
rm -rf "$dir/out"
if [ -n "$(ls -A "$out")" ]; then mkdir -p "$dir/out" && cp "$out"/* "$dir/out/"; fi
rm -rf "$out"
echo "recorded $name (exit $code)"
