# The built zeltir-maker makes the fixture folder into a program; then no answer and no master
# code of the fixture is readable in anything it added: the content after the program's code,
# and the previews. (Some of the fixture's answers stand in the program's code, as ordinary words
# do in any program.)
# -DWRITER= -DMAKER= -DSCAN= -DFOLDER=
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${WRITER} ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB inputs RELATIVE ${FOLDER} ${FOLDER}/* ${FOLDER}/.*)
execute_process(COMMAND ${MAKER} ${FOLDER} RESULT_VARIABLE made OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "zeltir-maker gave ${made}:\n${out}${err}")
endif()
message(STATUS "${out}")
file(GLOB written RELATIVE ${FOLDER} ${FOLDER}/* ${FOLDER}/.*)
list(REMOVE_ITEM written ${inputs})
file(GLOB previews ${FOLDER}/preview/*)
list(LENGTH previews count)
if(NOT written STREQUAL "preview;zeltir" OR NOT count EQUAL 22)
    message(FATAL_ERROR "expected the program and 22 previews, found: ${written} and ${previews}")
endif()
execute_process(COMMAND ${SCAN} --answers ${FOLDER}/answers.txt --added ${FOLDER}/zeltir ${previews}
                RESULT_VARIABLE clean OUTPUT_VARIABLE found)
if(NOT clean EQUAL 0)
    message(FATAL_ERROR "a secret is readable:\n${found}")
endif()
