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

# The zip's stripped zeltir.exe must still end in its contest content's magic ("ZltrCnt", 0x1a):
# the strip drops what follows the code, and the install attaches the content again.
file(MAKE_DIRECTORY ${OUT}/unpacked)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zips} zeltir.exe
                WORKING_DIRECTORY ${OUT}/unpacked RESULT_VARIABLE status)
file(SIZE ${OUT}/unpacked/zeltir.exe size)
math(EXPR magic_at "${size} - 8")
file(READ ${OUT}/unpacked/zeltir.exe magic OFFSET ${magic_at} HEX)
if(status OR NOT magic STREQUAL "5a6c7472436e741a")
    message(FATAL_ERROR "the zip's zeltir.exe carries no contest content")
endif()
