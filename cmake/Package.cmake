# The game as a Debian package: `cpack --config build/default/CPackConfig.cmake` writes
# gridsiege_VERSION_ARCH.deb from the `game` install component (the development files of the
# installed CMake package stay out of it). Its dependencies are runtime libraries only:
# dpkg-shlibdeps reads them from the linked executable, and the list below adds what the game
# loads by name at run time, which no linker sees.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gridsiege)
set(CPACK_PACKAGE_VENDOR "Tarn Games")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Build, merge and bomb your way through the enemy's grid")
set(CPACK_PACKAGE_DESCRIPTION
  "A single-player game of building, merging and fighting on two small grids, with the mouse or by touch.")
set(CPACK_PACKAGE_CONTACT "Tarn Games <games@tarngames.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name: the mixer when the sound opens, the GL library and Mesa's driver when the
# window opens; the interface's faces are the system's DejaVu.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, libgl1, libgl1-mesa-dri, fonts-dejavu-core")
include(CPack)
