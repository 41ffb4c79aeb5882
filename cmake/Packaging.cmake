# The Debian package of both programs (cpack -G DEB, see tools/build_deb.sh):
# everything "cmake --install" puts under the prefix, installed under /usr.
# dpkg-shlibdeps finds the libraries the programs and the PDF module link;
# what Qt loads at run time is named by hand.
set(CPACK_PACKAGE_NAME zirivorividerad)
set(CPACK_PACKAGE_VENDOR "Tým Zirivorividerad")
set(CPACK_PACKAGE_CONTACT "Tým Zirivorividerad <zirivorividerad@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stoichiometric equations of chemical compounds")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop calculator for chemical stoichiometry with a Czech user interface.
Type the formulas of up to twenty compounds; the program finds the number of
independent reactions, computes an integer stoichiometric matrix or checks
one you type, and writes the stoichiometric equation with its coefficients as
products of powers of the equilibrium constants. The equation is saved as RTF
and exported as PDF, LaTeX and HTML; every intermediate matrix can be saved.
.
The package holds the desktop program and zirivorividerad-cli, which runs the
same computation for scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins (a window on X or Wayland, offscreen for the PDF
# export) are loaded at run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own dialogs in Czech, and the fonts the PDF export lays out with.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZV_HOMEPAGE}")
include(CPack)
