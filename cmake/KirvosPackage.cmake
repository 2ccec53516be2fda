# SPDX-License-Identifier: GPL-3.0-or-later
# The installation and its Debian package (scripts/package.sh runs CPack).
#
#   <prefix>/bin/kirvos, kirvos-cli            the programs
#   <prefix>/share/kirvos/                     the data files, their sources (SOURCES.md) and the help pages;
#                                              read-only: the program writes nothing there
#   <prefix>/share/applications, mime, icons   the menu entry, the .ws1 file type and their icons
#   <prefix>/share/metainfo/                   the software centres' entry (AppStream)
#   <prefix>/share/man/man1/                   kirvos(1), kirvos-cli(1) (packaging/)
#   <prefix>/share/doc/kirvos/                 the README, the user guide with its screenshots, the examples,
#                                              the changelog and the copyright file (packaging/)
#
# The programs find the data beside themselves when languages.dat lies there (a build tree), else in
# ../share/kirvos relative to their own folder (DataProgramPath), so the package may live under any
# prefix.

set(KIRVOS_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kirvos)

install(FILES README.md DESTINATION ${KIRVOS_DOC_DIR})
install(DIRECTORY docs/ DESTINATION ${KIRVOS_DOC_DIR})
install(DIRECTORY examples/ DESTINATION ${KIRVOS_DOC_DIR}/examples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kirvos)
set(CPACK_PACKAGE_VENDOR "Kirvos")
set(CPACK_PACKAGE_CONTACT "Kirvos developers <kirvos@kirvos.fi>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kirvos.fi/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design of profiled steel sheeting as a continuous beam")
# CPack puts the summary first and indents these lines as the extended description; they stay
# within 79 columns with that indent (Debian policy 5.6.13).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kirvos designs profiled (trapezoidal) steel sheeting acting as a
continuous beam over several spans, as in roofs, walls and floors: it
solves the sheeting strip for every load case, combines the cases by the
chosen standard and checks every sheet part and fastener against the
profile and fastener catalogues, then prints the report.

The package holds the desktop program (kirvos), the command line
(kirvos-cli), the catalogues and help pages, and registers the project
file type (.ws1).")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the programs link (Qt 6, the C++ runtime) are found by dpkg-shlibdeps; the program's
# icons are SVG, drawn by the Qt SVG plugins, which no program links; the file type and the icons
# need the freedesktop databases; the help pages and the file type's default program are looked up
# through xdg-utils and the desktop database.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# fonts-dejavu-core: the report's font (DejaVu Sans), read from its files. qt6-translations-l10n: Qt's
# own texts (message box buttons, file dialogs) in the interface language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, fonts-dejavu-core, shared-mime-info, hicolor-icon-theme, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
