# `cpack -G DEB` in the build folder (scripts/build-deb.sh builds and checks them): two Debian
# packages, tavrel-cli (the command-line program, no Qt) and tavrel (the window, which depends on
# it and on a font with Chinese glyphs). Their other Depends are worked out from the programs'
# shared libraries (dpkg-shlibdeps, from dpkg-dev).
set(CPACK_PACKAGE_NAME tavrel)
set(CPACK_PACKAGE_VENDOR "Tavrel developers")
set(tavrel_maintainer "Tavrel Maintainers <maintainers@tavrel.org>")
set(TAVREL_PACKAGE_MAINTAINER "${tavrel_maintainer}" CACHE STRING
    "Name and e-mail address of whoever builds the Debian packages")
if(TAVREL_PACKAGE_MAINTAINER STREQUAL "Tavrel developers <tavrel@localhost>")  # the old default, no address
  set(TAVREL_PACKAGE_MAINTAINER "${tavrel_maintainer}" CACHE STRING "" FORCE)
endif()
set(CPACK_PACKAGE_CONTACT "${TAVREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli)
if(TAVREL_BUILD_WINDOW)
  list(APPEND CPACK_COMPONENTS_ALL window)
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SOURCE tavrel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(tavrel_about
    "Tavrel reads an online role-playing game's server data (the Big5 text\n"
    "files of a data folder) and shows, in simplified Chinese, what each monster\n"
    "drops and how likely, which characters and lucky bags give an item, the\n"
    "properties of characters and items, and where characters appear. It also\n"
    "carries a calculator for the game's enhancement and healing formulas.\n"
    "\n")
string(CONCAT tavrel_about ${tavrel_about})

set(CPACK_DEBIAN_CLI_PACKAGE_NAME tavrel-cli)
set(CPACK_COMPONENT_CLI_DESCRIPTION
    "game server data lookup on the command line\n"
    "${tavrel_about}"
    "This package holds tavrel-cli, which prints the lookups as text or JSON\n"
    "for scripted data checks, with its manual page and bash completion. It\n"
    "needs no window system.")
string(CONCAT CPACK_COMPONENT_CLI_DESCRIPTION ${CPACK_COMPONENT_CLI_DESCRIPTION})

set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME tavrel)
set(CPACK_COMPONENT_WINDOW_DESCRIPTION
    "look up characters, items and drop tables in game server data\n"
    "${tavrel_about}"
    "This package holds the window program. The command-line program is in\n"
    "tavrel-cli.")
string(CONCAT CPACK_COMPONENT_WINDOW_DESCRIPTION ${CPACK_COMPONENT_WINDOW_DESCRIPTION})
# Chinese glyphs for the window: without one of these fonts every name shows as empty boxes.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS
    "tavrel-cli (= ${PROJECT_VERSION}), fonts-wqy-microhei | fonts-wqy-zenhei | fonts-noto-cjk | fonts-arphic-uming")
# Qt's own buttons and menus in Chinese.
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS qt6-translations-l10n)

# `cmake --build . --target package_source`: the source without the build folders and what else
# .gitignore keeps out (scripts/make-source-tarball.sh writes the tracked files alone, from git).
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME tavrel-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/\\.git$" "/build[^/]*/" "/obj-[^/]*/" "/bench-data/" "__pycache__"
                              "/debian/\\.debhelper/" "/debian/tmp/" "/debian/tavrel/" "/debian/tavrel-cli/")
include(CPack)
