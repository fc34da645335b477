# cmake -DCPACK=... -DCONFIG=.../CPackConfig.cmake -DOUT=... -P CheckZip.cmake
#
# Makes the Windows zip and checks that it holds the three programs and the organisers' README,
# and nothing else.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${OUT} RESULT_VARIABLE status
                OUTPUT_QUIET)
if(status)
    message(FATAL_ERROR "cpack failed: ${status}")
endif()
file(GLOB zips ${OUT}/*.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zips} OUTPUT_VARIABLE listing
                RESULT_VARIABLE status)
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "^$")
list(SORT entries)
if(status OR NOT entries STREQUAL "README.txt;zeltir-maker.exe;zeltir-standings.exe;zeltir.exe")
    message(FATAL_ERROR "the zip holds: ${entries}")
endif()
