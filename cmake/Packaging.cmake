# `cpack` in a build folder makes a Debian package of everything `cmake --install` puts in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zeltir)
set(CPACK_PACKAGE_CONTACT "Zeltir developers <zeltir@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Зельтир 2013: timed school contest of twenty picture puzzles")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A participant registers and solves twenty picture puzzles against a one-hour\n"
    "clock; each run appends one line to the school's result file.\n"
    "zeltir-maker makes an organiser's own contest from a folder of pictures and\n"
    "answers; zeltir-check checks each school PC the day before; zeltir-standings\n"
    "ranks the collected result files.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Libraries are found by dpkg-shlibdeps; Qt's X11 platform plugin is loaded at run time, so no
# library names it, and libqt6gui6 only recommends it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# The organisers' sample contest folder goes with the package's documentation.
include(GNUInstallDirs)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/sample/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/пример
    COMPONENT sample)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackUtf8Locale.cmake)
include(CPack)
