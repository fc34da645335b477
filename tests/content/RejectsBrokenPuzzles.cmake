# The generator refuses a description whose puzzle no longer leads to its stage's answer, and
# names the stage. Each case changes one answer or one puzzle text of the real description.
set(cases
    "2|\"answer\": \"42\"|\"answer\": \"43\""
    "6|\"answer\": \"7\"|\"answer\": \"8\""
    "8|\"answer\": \"144\"|\"answer\": \"145\""
    "9|\"answer\": \"ребус\"|\"answer\": \"ребро\""
    "13|\"answer\": \"алгоритм\"|\"answer\": \"алгорифм\""
    "14|\"answer\": \"5535478\"|\"answer\": \"5535477\""
    "15|\"answer\": \"4709\"|\"answer\": \"4790\""
    "19|\"answer\": \"1.609 км\"|\"answer\": \"1.610 км\""
    "19|\"example\": \"2.050 км\"|\"example\": \"2.05 км\""
    "20|\"ЛОЗОТЕО\"|\"ЛОЗОТЕЕ\"")
file(READ ${DESCRIPTION} original)
file(REMOVE_RECURSE ${OUTPUT})
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 stage)
    list(GET parts 1 right)
    list(GET parts 2 wrong)
    string(FIND "${original}" "${right}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "stage ${stage}: ${right} is not in the description")
    endif()
    string(REPLACE "${right}" "${wrong}" broken "${original}")
    file(WRITE ${OUTPUT}/contest.json "${broken}")
    execute_process(COMMAND ${GENERATOR} ${OUTPUT}/contest.json ${FONTS} ${OUTPUT}/pictures
        RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(status EQUAL 0 OR NOT errors MATCHES "stage ${stage}: ")
        message(FATAL_ERROR "stage ${stage} with ${wrong} was drawn (${status}): ${errors}")
    endif()
endforeach()
