#!/usr/bin/env bash
# The Debian package on this machine: builds it (tools/build_deb.sh), lets
# lintian judge it (any error fails), installs it with apt-get, checks the
# installed programs with tools/check_installed.sh, then purges it and checks
# that none of its files is left. A copy left installed by an earlier run is
# purged first. Needs root or sudo; test.sh runs it unless ZV_PACKAGE_RUN=0.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/ensure_packages.sh
ensure_packages "${ZV_TEST_PACKAGES[@]}"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@"; }
installed() { dpkg-query -W -f='${Status}' zirivorividerad 2> /dev/null | grep -qv "not-installed"; }

deb=$(tools/build_deb.sh | tail -n 1)
echo "Package: $deb"
lintian --fail-on error "$deb"

work=$(mktemp -d)
trap 'installed && apt_get purge zirivorividerad > /dev/null; rm -rf "$work"' EXIT
if installed; then
    echo "Purging the zirivorividerad package left installed before"
    apt_get purge zirivorividerad > /dev/null
fi
apt_get install --no-install-recommends "$deb" > "$work/install.log" || { cat "$work/install.log"; exit 1; }

# Every file of the package (dpkg -L also lists its folders).
dpkg -L zirivorividerad > "$work/paths"
while IFS= read -r path; do [[ -d $path ]] || echo "$path"; done < "$work/paths" > "$work/files"
tools/check_installed.sh /usr "$work/files"

apt_get purge zirivorividerad > /dev/null
installed && { echo "zirivorividerad is still installed after purge" >&2; exit 1; }
left=0
while IFS= read -r path; do
    # Shared folders (/usr/share/man/man1) stay; the package's own go.
    if [[ -e $path || -L $path ]] && { [[ ! -d $path ]] || [[ $path == *zirivorividerad* ]]; }; then
        echo "left after purge: $path" >&2
        left=1
    fi
done < "$work/paths"
[[ $left == 0 ]] || exit 1
echo "check_package: $(basename "$deb") installs, works, passes lintian and purges without a trace"
