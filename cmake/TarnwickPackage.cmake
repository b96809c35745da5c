# `cpack -G DEB` from the build tree: one package with both programs and their
# desktop files. Its Depends come from the libraries the programs link
# (dpkg-shlibdeps), never from a hand-written list.

set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "The Tarnwick developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer and browser for Warcraft II maps")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(TARNWICK_PACKAGE_MAINTAINER "Tarnwick developers <tarnwick-devel@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARNWICK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description; CPack puts the summary above it and indents it.
set(CPACK_PACKAGE_DESCRIPTION
    "Tarnwick shows a Warcraft II map file (.pud) as a picture with the players'
start positions, beside a report of its size, terrain, players and units.
It browses folders of maps, prints them and saves their pictures as GIF or
PNG; file managers show previews of maps through it. The command-line
companion tarnwick-cli writes the same reports and pictures in scripts.")

include(CPack)
