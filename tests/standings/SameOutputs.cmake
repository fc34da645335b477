# cmake -DTOOL=... [-DEMULATOR=word|word...] -DINPUTS=... -DEXPECTED=... -DOUT=... -P SameOutputs.cmake
#
# Runs the standings tool in the folder of the fixture contest, naming its files, and checks that
# the CSV on standard output, the HTML page and the problems on standard error are the expected
# bytes and the exit status is 1 (the fixture holds unreadable lines). Run by both builds against
# the same expected files, it shows they make the same outputs.
file(MAKE_DIRECTORY ${OUT})
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
file(GLOB inputs RELATIVE ${INPUTS} ${INPUTS}/res_loc_*.txt)
list(SORT inputs)
set(ENV{SOURCE_DATE_EPOCH} 1364688000)
execute_process(
    COMMAND ${EMULATOR} ${TOOL} --csv --html ${OUT}/standings.html ${inputs}
    WORKING_DIRECTORY ${INPUTS}
    OUTPUT_FILE ${OUT}/standings.csv
    ERROR_FILE ${OUT}/problems.txt
    RESULT_VARIABLE status)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "exit status ${status}, not 1")
endif()
foreach(output standings.csv standings.html problems.txt)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED}/${output} ${OUT}/${output}
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${OUT}/${output} differs from ${EXPECTED}/${output}")
    endif()
endforeach()
