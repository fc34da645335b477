# The answer-table tool refuses a description whose answer has not its stage's form, names the
# stage and says the form. Each case gives one stage of the real description another answer.
set(cases
    "5|\"Zebra\""
    "2|\"042\""
    "7|\"Ая\""
    "16|\"Isaac  Newton\"")
file(READ ${DESCRIPTION} original)
file(MAKE_DIRECTORY ${OUTPUT})
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 stage)
    list(GET parts 1 answer)
    math(EXPR index "${stage} - 1")
    string(JSON broken SET "${original}" stages ${index} answer "${answer}")
    file(WRITE ${OUTPUT}/contest.json "${broken}")
    execute_process(
        COMMAND ${ANSWER_TABLE} ${OUTPUT}/contest.json not-a-stage-answer ${PICTURES}
                ${OUTPUT}/content ${OUTPUT}/ContestAnswers.h
        RESULT_VARIABLE status
        ERROR_VARIABLE errors)
    if(status EQUAL 0 OR NOT errors MATCHES "stage ${stage}'s answer is not of its form: ")
        message(FATAL_ERROR "stage ${stage} answered ${answer}: status ${status}, ${errors}")
    endif()
endforeach()
