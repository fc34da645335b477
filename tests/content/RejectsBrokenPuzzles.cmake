# The generator refuses a description whose puzzle no longer leads to its stage's answer, or
# whose text no longer fits its picture at the stage window's own text size, and names the
# stage. Each case changes one member of one stage of the real description: its
# number goes one up ("+1"), it is removed ("REMOVE") or it gets the JSON value given. The
# answers themselves are read from the description, which the tests' answer table is made from.
set(cases
    "2|answer|+1"
    "2|puzzle values square|+1"
    "1|puzzle cards 0|\"ТА\""
    "3|puzzle verse|\"Я в школу иду с огромной охотой\""
    "6|puzzle shown 2|\"x . ?\""
    "8|answer|+1"
    "8|puzzle base 0|+1"
    "9|puzzle parts 1 cutEnd|+1"
    "10|answer|+1"
    "10|puzzle word|\"НОЖНИЦА\""
    "13|puzzle rows 0 key|+1"
    "14|answer|+1"
    "14|puzzle cell|+1"
    "12|puzzle lines 0|\"Впятницуисубботуивоскресеньеивпонедельникивовторникивсредуивчетвергтоже\""
    "15|puzzle guesses 1|REMOVE"
    "16|puzzle given|[]"
    "16|puzzle cribs 2|\"COVE\""
    "18|puzzle holes 1|[4, 1]"
    "18|puzzle fill|\"ОЛАМ\""
    "19|puzzle weights 4|+1"
    "19|puzzle sums 3|+1"
    "19|puzzle example|\"3.27 кг\""
    "19|puzzle example|\"3,275 кг\""
    "20|puzzle example|\"ЗЕЛЬТИР\""
    "20|puzzle alphabet|\"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ\"")
file(READ ${DESCRIPTION} original)
file(REMOVE_RECURSE ${OUTPUT})
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 stage)
    list(GET parts 1 path)
    list(GET parts 2 change)
    string(REPLACE " " ";" path "${path}")
    math(EXPR index "${stage} - 1")
    string(JSON right ERROR_VARIABLE missing GET "${original}" stages ${index} ${path})
    if(missing)
        message(FATAL_ERROR "stage ${stage}: ${path}: ${missing}")
    endif()
    if(change STREQUAL "REMOVE")
        string(JSON broken REMOVE "${original}" stages ${index} ${path})
    else()
        if(change STREQUAL "+1")
            # A numeric answer is a text in the description; the puzzle's numbers are numbers.
            string(JSON type TYPE "${original}" stages ${index} ${path})
            math(EXPR change "${right} + 1")
            if(type STREQUAL "STRING")
                set(change "\"${change}\"")
            endif()
        endif()
        string(JSON broken SET "${original}" stages ${index} ${path} "${change}")
    endif()
    file(WRITE ${OUTPUT}/contest.json "${broken}")
    execute_process(COMMAND ${GENERATOR} ${OUTPUT}/contest.json ${FONTS} ${OUTPUT}/pictures
        RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(status EQUAL 0 OR NOT errors MATCHES "stage ${stage}: ")
        message(FATAL_ERROR "stage ${stage} with ${path} ${change} was drawn (${status}): ${errors}")
    endif()
endforeach()
