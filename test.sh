#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (as root), builds everything and runs the tests:
#   1. the normal build (build/) and its tests;
#   2. its Debian package, built, judged by lintian, installed with apt-get,
#      checked and purged again (tools/check_package.sh);
#   3. a second build (build-sanitize/, clang) of the tests and the fuzz targets with
#      AddressSanitizer and UndefinedBehaviorSanitizer; each fuzz target runs
#      ZV_FUZZ_SECONDS (default 20) over its corpus, then the tests run again.
# Any failed test, sanitizer report or fuzz finding makes the exit code non-zero.
# ZV_PACKAGE_RUN=0 skips the package, ZV_SANITIZE_RUN=0 the second build.
set -euo pipefail
cd "$(dirname "$0")"

source tools/ensure_packages.sh
# The tests' own tools, and clang with its sanitizer and libFuzzer runtimes for the second build.
ensure_packages "${ZV_TEST_PACKAGES[@]}" clang-14 libclang-rt-14-dev llvm-14

BUILD_DIR=${BUILD_DIR:-build}
# The package's library folder from the start (tools/build_deb.sh), so that
# packaging this build compiles nothing again.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_GUI=ON -DZV_BUILD_TESTS=ON \
    -DCMAKE_INSTALL_LIBDIR="lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
cmake --build "$BUILD_DIR" -j"$(nproc)"
(cd "$BUILD_DIR" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

# The Debian package of that build: lintian, installed with apt-get, checked, purged.
[ "${ZV_PACKAGE_RUN:-1}" = 0 ] || BUILD_DIR="$BUILD_DIR" tools/check_package.sh

[ "${ZV_SANITIZE_RUN:-1}" = 0 ] && exit 0

SANITIZE_DIR=${SANITIZE_DIR:-build-sanitize}
cmake -S . -B "$SANITIZE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-14 \
    -DZV_BUILD_FUZZ=ON -DZV_BUILD_GUI=ON -DZV_BUILD_TESTS=ON
cmake --build "$SANITIZE_DIR" -j"$(nproc)"
# Reports name source lines.
command -v llvm-symbolizer-14 > /dev/null && export ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer-14)
BUILD_DIR="$SANITIZE_DIR" ZV_FUZZ_JOBS="$(nproc)" fuzz/run.sh "${ZV_FUZZ_SECONDS:-20}"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$SANITIZE_DIR" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
