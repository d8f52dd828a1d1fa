# The Debian package, made by CPack from the install rules (scripts/package runs it):
# quenmoor_<version>_amd64.deb, with the shared libraries' packages found by dpkg-shlibdeps and
# the font package the game's font links into.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenmoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${QUENMOOR_CONTACT_NAME} <${QUENMOOR_CONTACT_MAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/StripStaged.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-crosextra-caladea)
# The first line is the synopsis; the rest is the long description, each line indented by CPack.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${QUENMOOR_SYNOPSIS}\n${QUENMOOR_DESCRIPTION}")
include(CPack)
