# zeltir-maker.exe makes the fixture folder into a zeltir.exe, which the driver then plays.
# -DEMULATOR=a|b -DWRITER= -DMAKER= -DDRIVER= -DREFUSED= -DFOLDER=
string(REPLACE "|" ";" emulator "${EMULATOR}")
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${emulator} ${WRITER} ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${emulator} ${MAKER} ${FOLDER} RESULT_VARIABLE made OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT made EQUAL 0 OR NOT EXISTS ${FOLDER}/zeltir.exe)
    message(FATAL_ERROR "zeltir-maker.exe gave ${made}:\n${out}${err}")
endif()
execute_process(COMMAND ${emulator} ${DRIVER} ${FOLDER}/zeltir.exe ${REFUSED} --made
                        ${FOLDER}/answers.txt
                RESULT_VARIABLE played)
if(NOT played EQUAL 0)
    message(FATAL_ERROR "the made program's run failed")
endif()
