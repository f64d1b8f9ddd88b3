# The Debian package, made by CPack's DEB generator from the same install rules `cmake --install`
# follows: `cmake --build DIR --target package` (scripts/package does it in a hardened release
# build). CPack rather than debhelper because the package then comes from the build itself, named
# and versioned from project(), with no second copy of the version in a debian/changelog.
# What debhelper would add by its own steps is done here: stripping (CPACK_STRIP_FILES), the
# dependencies from the programs' libraries (dpkg-shlibdeps), and in debian_package_staging.cmake
# the compressed manual pages and changelog, the copyright file and lintian's overrides. The MIME, desktop and icon
# caches need no maintainer scripts: dpkg's triggers of shared-mime-info, desktop-file-utils and
# hicolor-icon-theme rebuild them on install and on removal.
set(QUILLET_DEBIAN_REVISION 1)
set(QUILLET_DEBIAN_VERSION ${PROJECT_VERSION}-${QUILLET_DEBIAN_REVISION})

# The copyright file, in Debian's machine-readable form, with the licence's text from LICENSE
# (each line indented by one space, empty lines as " .").
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
set(QUILLET_LICENSE_TEXT "")
foreach(line IN LISTS license_lines)
  if(line STREQUAL "")
    set(line ".")
  endif()
  string(APPEND QUILLET_LICENSE_TEXT " ${line}\n")
endforeach()
string(STRIP "${QUILLET_LICENSE_TEXT}" QUILLET_LICENSE_TEXT)
set(QUILLET_LICENSE_TEXT " ${QUILLET_LICENSE_TEXT}")
set(QUILLET_DEBIAN_DIR ${CMAKE_BINARY_DIR}/debian)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright.in ${QUILLET_DEBIAN_DIR}/copyright
               @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in ${QUILLET_DEBIAN_DIR}/changelog
               @ONLY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR "Hollowfen Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUILLET_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "room logic generator for AGI adventure games")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Quillet writes the starting logic of a room for games made with AGI, the
Adventure Game Interpreter: the picture, the horizon, ego's entry positions
by previous room, the screen edges, the entry and look messages. Fill in a
window for one room and press Generate, and Quillet writes the room's
commented AGI logic source and the same logic as a compiled AGI logic
resource.

The command quillet-gen does the same from TOML room files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUILLET_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLET_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries the programs link: Qt's X11 platform plugin, without which the window
# cannot open, and the font its dialogs are laid out with; Wayland's plugin where a desktop has it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian_package_staging.cmake)
# Read by the staging script, which CPack runs with its own variables only.
set(CPACK_QUILLET_DEBIAN_DIR ${QUILLET_DEBIAN_DIR})
set(CPACK_QUILLET_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_QUILLET_LINTIAN_OVERRIDES ${PROJECT_SOURCE_DIR}/data/debian/lintian-overrides)
include(CPack)
