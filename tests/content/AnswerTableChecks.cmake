# The answer-table tool, which packs the build's contest, holds its answers to the rules the maker
# holds organisers' answers to: it refuses a description whose answer breaks one, names the stage
# and says why, and refuses a master code that is an answer or cannot be typed, and a cost
# Argon2id does not take. What it takes, it packs, and it gives the maker the cost it read. Each
# case changes one thing in the real description.
set(arguments ${OUTPUT}/content ${OUTPUT}/ContestAnswers.h ${OUTPUT}/ContestCost.h)
file(READ ${DESCRIPTION} original)
file(MAKE_DIRECTORY ${OUTPUT})

# Runs the tool on `description` with `master_code`; it must fail, saying `expected`.
function(expect_refused what description master_code expected)
    file(WRITE ${OUTPUT}/contest.json "${description}")
    execute_process(
        COMMAND ${ANSWER_TABLE} ${OUTPUT}/contest.json ${master_code} ${PICTURES} ${arguments}
        RESULT_VARIABLE status
        ERROR_VARIABLE errors)
    if(status EQUAL 0 OR NOT errors MATCHES "answer_table: ${expected}")
        message(FATAL_ERROR "${what}: status ${status}, ${errors}")
    endif()
endfunction()

set(cases
    "5|\"Zebra\"|ответ этапа 5 должен быть таким: "
    "2|\"042\"|ответ этапа 2 должен быть таким: "
    "7|\"Ая\"|ответ этапа 7 должен быть таким: "
    "16|\"Isaac  Newton\"|ответ этапа 16 должен быть таким: "
    "9|\"книга \"|в конце ответа этапа 9 пробел")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 stage)
    list(GET parts 1 answer)
    list(GET parts 2 expected)
    math(EXPR index "${stage} - 1")
    string(JSON broken SET "${original}" stages ${index} answer "${answer}")
    expect_refused("stage ${stage} answered ${answer}" "${broken}" not-a-stage-answer
                   "${expected}")
endforeach()

string(JSON stage4 GET "${original}" stages 3 answer)
expect_refused("the master code as stage 4's answer" "${original}" ${stage4}
               "мастер-код совпадает с ответом этапа 4")
expect_refused("a master code outside Windows-1251" "${original}" "код-😀-ключ"
               "в мастер-коде есть знак, которого нет в кодировке Windows-1251")

set(cost_refusal "answerCost needs memoryKiB \\(at least 8\\) and passes \\(at least 1\\)")
foreach(cost "{\"memoryKiB\": 7, \"passes\": 1}" "{\"memoryKiB\": 8, \"passes\": 0}"
             "{\"memoryKiB\": -1, \"passes\": 1}" "{\"passes\": 1}")
    string(JSON broken SET "${original}" answerCost "${cost}")
    expect_refused("the cost ${cost}" "${broken}" not-a-stage-answer "${cost_refusal}")
endforeach()

# The least cost Argon2id takes, so the packing is quick; the maker's default is what was read.
string(JSON cheap SET "${original}" answerCost "{\"memoryKiB\": 8, \"passes\": 1}")
file(WRITE ${OUTPUT}/contest.json "${cheap}")
execute_process(
    COMMAND ${ANSWER_TABLE} ${OUTPUT}/contest.json not-a-stage-answer ${PICTURES} ${arguments}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the least cost: status ${status}, ${errors}")
endif()
file(READ ${OUTPUT}/ContestCost.h cost_header)
string(FIND "${cost_header}" "kContestAnswerCost{8, 1};" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the least cost is not the maker's default:\n${cost_header}")
endif()
