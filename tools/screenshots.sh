#!/usr/bin/env bash
# Takes pictures of the desktop program on a virtual X display: the main window
# after a computation (equation with its legend, and results), every dialog,
# and the first page of the equation's PDF export. The screenshot
# tour (tools/screenshot_tour, linking the window library) drives the windows
# and grabs each one into shots/ (git-ignored). Run as root on Debian 12, like
# run.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/ensure_packages.sh
ensure_packages xvfb xauth poppler-utils

BUILD_DIR=${BUILD_DIR:-build}
SHOTS_DIR=${SHOTS_DIR:-shots}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_GUI=ON
cmake --build "$BUILD_DIR" -j"$(nproc)" --target screenshot_tour zirivorividerad-cli

mkdir -p "$SHOTS_DIR"
rm -f "$SHOTS_DIR"/*.png
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96" \
    timeout 120 "$BUILD_DIR/tools/screenshot_tour/screenshot_tour" "$(realpath "$SHOTS_DIR")"
# The water example at degree 3 as its PDF export lays it out.
"$BUILD_DIR/src/cli/zirivorividerad-cli" -q -p 3 -c examples/water.txt --pdf "$SHOTS_DIR/equation.pdf"
pdftoppm -png -r 72 -singlefile "$SHOTS_DIR/equation.pdf" "$SHOTS_DIR/equation_pdf"
rm -f "$SHOTS_DIR/equation.pdf"
echo "Pictures in $SHOTS_DIR/:"
ls -1 "$SHOTS_DIR"
