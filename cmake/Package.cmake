# The Debian package, made by CPack from everything that the project installs
# (every program and every component):
#
#   cmake --build <build> --target package     # or: cpack --config <build>/CPackConfig.cmake
#
# gives tarvelo_<version>_<arch>.deb. Its dependencies are the packages of the
# shared libraries that the programs link (dpkg-shlibdeps, from dpkg-dev), and
# the font package that the dialog font maps to (platform/qt/classic_look.cpp).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tarvelo developers")
set(CPACK_PACKAGE_CONTACT ${TARVELO_PACKAGE_CONTACT})
set(CPACK_PACKAGE_HOMEPAGE_URL ${TARVELO_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animated voltage waves on a terminated transmission line")
set(CPACK_PACKAGE_DESCRIPTION [[
Tarvelo shows students how voltage waves behave on a transmission line that
ends in a load. Type a load impedance and press Start: three strips animate
the incident wave, the reflected wave and their sum, with readouts of the
reflection coefficient and the smallest and largest amplitude of the standing
wave. An Accumulate mode builds up the standing-wave envelope on screen.

Tarvelo Lab, in the same package, goes further in two lessons whose views
show one moment at once: standing waves for any load, with the Smith chart and
the phasors at a cursor, and pulses bouncing between source and load, with the
bounce diagram.

F1 opens a short user guide.]])
# The binaries without their symbol tables, directories root's and 0755.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# F1 opens the guide through xdg-open, which a desktop has; without it Qt
# looks for a web browser itself. Qt's Wayland plugin makes the program a
# native client of a Wayland desktop; without it Qt falls back to XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
