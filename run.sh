#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (as root), builds in Release and starts the
# desktop program. Without a display it says so, and shows the command-line
# program's result on a bundled example instead.
set -euo pipefail
cd "$(dirname "$0")"

source tools/ensure_packages.sh
ensure_packages

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_GUI=ON
cmake --build "$BUILD_DIR" -j"$(nproc)" --target zirivorividerad zirivorividerad-cli

app="$BUILD_DIR/src/app/zirivorividerad"
cli="$BUILD_DIR/src/cli/zirivorividerad-cli"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$app" "$@"
fi

echo "No display (DISPLAY and WAYLAND_DISPLAY are not set): start the desktop program inside a desktop session with ./$app; meanwhile here is the command-line program on examples/water.txt (2 H2 + O2 = 2 H2O, degree 3):"
if [ -x "$cli" ]; then
    "$cli" -p 3 -c examples/water.txt || true
else
    echo "The command-line program $cli was not built; see the build output above."
fi
