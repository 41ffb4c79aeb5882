# Installs the Debian packages the build, the tests and the program need,
# skipping apt altogether when everything is already there.
# libflint-dev: exact integer and rational linear algebra (src/exact); it
# brings GMP and MPFR.
ZV_PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev libflint-dev
             qt6-base-dev qt6-translations-l10n fonts-dejavu-core fontconfig)
# What the tests read the equation's PDF with (pdftotext) and compile its
# LaTeX export with (pdflatex), and what they check the installed files with:
# the validators of the menu entry, the AppStream metadata and the manual
# pages, and bash-completion; the tests that need them skip without them.
# The package step of test.sh builds with dpkg-dev and judges with lintian.
ZV_TEST_PACKAGES=(poppler-utils texlive-latex-base desktop-file-utils appstream man-db bash-completion file
                  dpkg-dev lintian)

ensure_packages() {
    local missing=()
    for p in "${ZV_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
