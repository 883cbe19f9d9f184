# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder (scripts/build-deb.sh does it) packs what
# `cmake --install` installs, under /usr, with the libraries it needs found by dpkg-shlibdeps.

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quadrel
  RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${QUADREL_ProductAuthor})
set(CPACK_PACKAGE_CONTACT "${QUADREL_ProductAuthor} <${QUADREL_SupportAddress}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tangram puzzle: cover a silhouette with seven tiles")
set(CPACK_PACKAGE_DESCRIPTION
  "Seven flat tiles cut from one square lie in the play area: two small triangles, two large\n\
triangles, a small square, a large square and a parallelogram. Drag them with the mouse, turn\n\
them in steps of 45 degrees and cover the silhouette shown beside the play area. Over 120\n\
figures in eight series; the Puzzle Wizard records figures of your own.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUADREL_HomePageUrl})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: Qt's platform plugins, the SVG icon plugin, SDL_mixer (loaded on
# first use) and the General MIDI sound font the music plays through. Qt's own translations are welcome where present, and Qt's
# Wayland platform serves a Wayland desktop without XWayland (with it, the game uses XWayland).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, libsdl2-mixer-2.0-0, timgm6mb-soundfont")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")

include(CPack)
