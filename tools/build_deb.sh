#!/usr/bin/env bash
# Builds the Debian package of both programs with CPack from a Release build
# (default folder build/, or BUILD_DIR) and prints the package's path:
#   tools/build_deb.sh
#   apt-get install ./build/package/zirivorividerad_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/ensure_packages.sh
# dpkg-shlibdeps finds the package's dependencies.
ensure_packages dpkg-dev

BUILD_DIR=${BUILD_DIR:-build}
# The PDF module goes to /usr/lib/<multiarch>/zirivorividerad/, beside the
# other packages' modules and outside the folders ldconfig scans.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_GUI=ON \
    -DCMAKE_INSTALL_LIBDIR="lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)" > /dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
package_dir=$(realpath "$BUILD_DIR")/package
rm -f "$package_dir"/*.deb
(cd "$BUILD_DIR" && cpack -G DEB -B "$package_dir" > "$package_dir.log") || { cat "$package_dir.log" >&2; exit 1; }
ls "$package_dir"/*.deb
