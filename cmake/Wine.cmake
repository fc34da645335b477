# The cross build's test programs run under Wine, in a prefix of the build's own. The prefix is
# booted once, as a build step, before any test program is listed or run. A test run's tests run
# side by side, each on a Wine server and display that no other test uses meanwhile (see
# wine-run.sh). A test that runs Wine takes the properties ZELTIR_WINE_TEST: the fixture that
# starts and ends the servers, and one of the servers cmake/wine-servers.json lists, which the
# windows test preset hands out.
find_program(ZELTIR_WINE wine REQUIRED)
set(ZELTIR_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh ${ZELTIR_WINE_PREFIX})
add_custom_command(
    OUTPUT ${ZELTIR_WINE_PREFIX}/.booted
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR}
    COMMENT "Booting the Wine prefix for the tests"
    VERBATIM)
# No window manager runs on the tests' displays: Wine places, activates and frames the windows
# itself, as Windows does, instead of waiting about a second at each show and hide for a manager
# that never answers. The setting is saved once its server has ended.
add_custom_command(
    OUTPUT ${ZELTIR_WINE_PREFIX}/.unmanaged
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed
            /d N /f
    COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${ZELTIR_WINE_PREFIX} wineserver -w
    COMMAND ${CMAKE_COMMAND} -E touch ${ZELTIR_WINE_PREFIX}/.unmanaged
    DEPENDS ${ZELTIR_WINE_PREFIX}/.booted
    VERBATIM)
add_custom_target(wine_prefix DEPENDS ${ZELTIR_WINE_PREFIX}/.unmanaged)

add_test(NAME wine_start COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --start)
add_test(NAME wine_stop COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop)
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)
set(ZELTIR_WINE_TEST FIXTURES_REQUIRED wine RESOURCE_GROUPS wine:1)
