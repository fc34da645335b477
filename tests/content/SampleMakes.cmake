# Makes a contest program from a copy of the sample folder as an organiser would: as it stands it
# is refused by its public master code, with its placeholders named, and nothing is written; with
# a code of the organiser's own in that line, the very same pictures and answers make a program.
# Usage: cmake -DMAKER=... -DSAMPLE=... -DOUT=... -P SampleMakes.cmake
file(REMOVE_RECURSE ${OUT})
file(COPY ${SAMPLE}/ DESTINATION ${OUT})
execute_process(COMMAND ${MAKER} ${OUT} RESULT_VARIABLE status ERROR_VARIABLE problems)
set(expected
    "answers.txt:[0-9]+: мастер-код zamenite-kod общеизвестен \\(он напечатан в описании программы или в образце\\): придумайте свой\n"
    "предупреждение: answers.txt: все ответы - ответы-образцы из папки «пример»: замените их своими\n"
    "Программа не сделана, ничего не записано.\n")
string(JOIN "" expected ${expected})
if(NOT status EQUAL 1 OR NOT problems MATCHES "^${expected}$" OR EXISTS ${OUT}/zeltir
   OR EXISTS ${OUT}/preview)
    message(FATAL_ERROR "the unchanged sample folder (${status}):\n${problems}")
endif()

file(READ ${OUT}/answers.txt answers)
string(REPLACE "мастер-код: zamenite-kod" "мастер-код: q7xk29mw" answers "${answers}")
file(WRITE ${OUT}/answers.txt "${answers}")
execute_process(COMMAND ${MAKER} ${OUT} RESULT_VARIABLE status ERROR_VARIABLE problems)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the maker refused the sample folder with its own code (${status}):\n${problems}")
endif()
file(GLOB previews RELATIVE ${OUT}/preview ${OUT}/preview/*)
list(LENGTH previews count)
if(NOT EXISTS ${OUT}/zeltir OR NOT count EQUAL 22)
    message(FATAL_ERROR "the maker wrote no program or not 22 previews: ${previews}")
endif()
