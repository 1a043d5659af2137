# `cpack -G DEB` in the build folder: a Debian package of the installed programs. Its Depends
# are worked out from the programs' shared libraries (dpkg-shlibdeps, from dpkg-dev).
set(CPACK_PACKAGE_NAME tavrel)
set(CPACK_PACKAGE_VENDOR "Tavrel developers")
set(TAVREL_PACKAGE_MAINTAINER "Tavrel developers <tavrel@localhost>" CACHE STRING
    "Name and e-mail address of whoever builds the Debian package")
set(CPACK_PACKAGE_CONTACT "${TAVREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "look up characters, items and drop tables in game server data")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavrel reads an online role-playing game's server data (the Big5 text\n"
    "files of a data folder) and shows, in simplified Chinese, what each monster\n"
    "drops and how likely, which characters and lucky bags give an item, the\n"
    "properties of characters and items, and where characters appear. It also\n"
    "carries a calculator for the game's enhancement and healing formulas.\n"
    "\n"
    "The package holds the window program tavrel and the command-line program\n"
    "tavrel-cli, which prints the same answers as text or JSON for scripted\n"
    "data checks.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(TAVREL_BUILD_WINDOW)
  # Chinese glyphs for the window; without them every name shows as empty boxes.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk")
endif()

include(CPack)
