#!/usr/bin/env bash
# Installs the build into a scratch prefix, as "cmake --install" or a package
# would lay it out, and checks that copy with tools/check_installed.sh.
#   installed_tree_test.sh BUILD_DIR
set -uo pipefail
build_dir=$1
source_dir=$(realpath "$(dirname "$0")/../..")
for tool in desktop-file-validate appstreamcli man; do
    command -v "$tool" > /dev/null || { echo "$tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/usr" > "$work/install.log" || { cat "$work/install.log"; exit 1; }
find "$work/usr" -type f > "$work/files"
"$source_dir/tools/check_installed.sh" "$work/usr" "$work/files"
