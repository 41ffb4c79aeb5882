#!/usr/bin/env bash
# Takes pictures of the desktop program on a virtual X display: the main window
# after a computation (equation and results), and every dialog. The screenshot
# tour (tools/screenshot_tour, linking the window library) drives the windows
# and grabs each one into shots/ (git-ignored). Run as root on Debian 12, like
# run.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/ensure_packages.sh
ensure_packages xvfb xauth

BUILD_DIR=${BUILD_DIR:-build}
SHOTS_DIR=${SHOTS_DIR:-shots}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_GUI=ON
cmake --build "$BUILD_DIR" -j"$(nproc)" --target screenshot_tour

mkdir -p "$SHOTS_DIR"
rm -f "$SHOTS_DIR"/*.png
export QT_QPA_PLATFORM=xcb
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96" \
    timeout 120 "$BUILD_DIR/tools/screenshot_tour/screenshot_tour" "$PWD/$SHOTS_DIR"
echo "Pictures in $SHOTS_DIR/:"
ls -1 "$SHOTS_DIR"
