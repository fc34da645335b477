# The installed maker, stripped as the package's is, makes a contest as README.md tells: a copy of
# the installed sample folder with a master code of the organiser's own, then
# `zeltir-maker FOLDER`. The maker needs nothing beside it: the program it makes from is carried
# in its own file, which the strip cut off and the install put back.
# Usage: cmake -DBUILD=... -DPREFIX=... -DBINDIR=bin -DDOCDIR=share/doc/zeltir -P InstalledMakes.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}/usr --strip
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
set(contest ${PREFIX}/contest-2014)
file(COPY ${PREFIX}/usr/${DOCDIR}/пример/ DESTINATION ${contest})
file(READ ${contest}/answers.txt answers)
string(REPLACE "мастер-код: zamenite-kod" "мастер-код: q7xk29mw" answers "${answers}")
file(WRITE ${contest}/answers.txt "${answers}")
# Alone in a folder of its own, as a copy somewhere else would be.
file(COPY ${PREFIX}/usr/${BINDIR}/zeltir-maker DESTINATION ${PREFIX}/alone)
foreach(maker ${PREFIX}/usr/${BINDIR}/zeltir-maker ${PREFIX}/alone/zeltir-maker)
    file(REMOVE_RECURSE ${contest}/zeltir ${contest}/preview)
    execute_process(COMMAND ${maker} ${contest} RESULT_VARIABLE status OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT out MATCHES "Программа конкурса сделана: ${contest}/zeltir\n$")
        message(FATAL_ERROR "${maker} gave ${status}:\n${out}${err}")
    endif()
    # The made program carries the new content, whose trailer ends in "ZltrCnt" and 0x1a.
    file(SIZE ${contest}/zeltir size)
    math(EXPR magic_at "${size} - 8")
    file(READ ${contest}/zeltir magic OFFSET ${magic_at} HEX)
    if(NOT magic STREQUAL "5a6c7472436e741a")
        message(FATAL_ERROR "the program ${maker} made carries no contest content")
    endif()
endforeach()
