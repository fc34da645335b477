# `cpack` in the Windows build folder makes zeltir-<version>-windows-x64.zip: zeltir.exe,
# zeltir-maker.exe (which carries the zeltir.exe it makes new ones from, so it works wherever it
# is copied), zeltir-standings.exe, the organisers' README.txt (Russian, UTF-8 with a byte order
# mark and CR LF line ends, as Notepad on Windows 7 reads it) and the sample contest folder
# `пример`, its answers.txt with CR LF line ends too. The zip marks its names as UTF-8, so the
# folder keeps its Cyrillic name.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME zeltir)
set(CPACK_PACKAGE_FILE_NAME zeltir-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
configure_file(${PROJECT_SOURCE_DIR}/app/windows/README.txt ${CMAKE_BINARY_DIR}/README.txt
    @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)
configure_file(${PROJECT_SOURCE_DIR}/assets/sample/answers.txt ${CMAKE_BINARY_DIR}/sample-answers.txt
    @ONLY NEWLINE_STYLE CRLF)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/sample/ DESTINATION пример
    PATTERN answers.txt EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/sample-answers.txt DESTINATION пример RENAME answers.txt)
include(CPack)
