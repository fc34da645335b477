# Installs the build into a fresh folder, stripped as the package is, runs the secret scan over
# every file installed, and checks that the program still carries its contest content (the strip
# rewrites it without what follows its code).
# Usage: cmake -DBUILD=... -DPREFIX=... -DSCAN=... -DPROGRAM=bin/zeltir -P ScanInstalled.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --strip
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false ${PREFIX}/*)
if(NOT files)
    message(FATAL_ERROR "nothing was installed")
endif()
execute_process(COMMAND ${SCAN} ${files} RESULT_VARIABLE scanned)
if(NOT scanned EQUAL 0)
    message(FATAL_ERROR "an installed file holds a secret")
endif()

# The content's trailer ends with its magic, "ZltrCnt" and 0x1a.
file(SIZE ${PREFIX}/${PROGRAM} size)
math(EXPR magic_at "${size} - 8")
file(READ ${PREFIX}/${PROGRAM} magic OFFSET ${magic_at} HEX)
if(NOT magic STREQUAL "5a6c7472436e741a")
    message(FATAL_ERROR "the installed ${PROGRAM} carries no contest content")
endif()
