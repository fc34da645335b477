# The answer-table tool refuses a description whose answer breaks the rules the maker holds
# organisers' answers to, names the stage and says why. Each case gives one stage of the real
# description another answer.
set(cases
    "5|\"Zebra\"|ответ этапа 5 должен быть таким: "
    "2|\"042\"|ответ этапа 2 должен быть таким: "
    "7|\"Ая\"|ответ этапа 7 должен быть таким: "
    "16|\"Isaac  Newton\"|ответ этапа 16 должен быть таким: "
    "9|\"книга \"|в конце ответа этапа 9 пробел")
file(READ ${DESCRIPTION} original)
file(MAKE_DIRECTORY ${OUTPUT})
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 stage)
    list(GET parts 1 answer)
    list(GET parts 2 expected)
    math(EXPR index "${stage} - 1")
    string(JSON broken SET "${original}" stages ${index} answer "${answer}")
    file(WRITE ${OUTPUT}/contest.json "${broken}")
    execute_process(
        COMMAND ${ANSWER_TABLE} ${OUTPUT}/contest.json not-a-stage-answer ${PICTURES}
                ${OUTPUT}/content ${OUTPUT}/ContestAnswers.h
        RESULT_VARIABLE status
        ERROR_VARIABLE errors)
    if(status EQUAL 0 OR NOT errors MATCHES "answer_table: ${expected}")
        message(FATAL_ERROR "stage ${stage} answered ${answer}: status ${status}, ${errors}")
    endif()
endforeach()

# A master code equal to a stage's answer is refused too.
string(JSON stage4 GET "${original}" stages 3 answer)
execute_process(
    COMMAND ${ANSWER_TABLE} ${DESCRIPTION} ${stage4} ${PICTURES} ${OUTPUT}/content
            ${OUTPUT}/ContestAnswers.h
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
if(status EQUAL 0 OR NOT errors MATCHES "answer_table: мастер-код совпадает с ответом этапа 4")
    message(FATAL_ERROR "the master code as stage 4's answer: status ${status}, ${errors}")
endif()
