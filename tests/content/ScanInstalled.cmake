# Installs the build into a fresh folder and runs the secret scan over every file installed.
# Usage: cmake -DBUILD=... -DPREFIX=... -DSCAN=... -P ScanInstalled.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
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
