# The built zeltir-maker, beside the built contest program, makes the fixture folder into a
# program; then no answer and no master code of the fixture is readable in anything it wrote.
# -DWRITER= -DMAKER= -DSCAN= -DFOLDER=
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${WRITER} ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${MAKER} ${FOLDER} RESULT_VARIABLE made OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "zeltir-maker gave ${made}:\n${out}${err}")
endif()
message(STATUS "${out}")
file(GLOB written ${FOLDER}/zeltir ${FOLDER}/preview/*)
list(LENGTH written count)
if(NOT count EQUAL 23)
    message(FATAL_ERROR "expected the program and 22 previews, found: ${written}")
endif()
execute_process(COMMAND ${SCAN} --answers ${FOLDER}/answers.txt ${written}
                RESULT_VARIABLE clean OUTPUT_VARIABLE found)
if(NOT clean EQUAL 0)
    message(FATAL_ERROR "a secret is readable:\n${found}")
endif()
