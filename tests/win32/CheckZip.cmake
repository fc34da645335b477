# cmake -DCPACK=... -DCONFIG=.../CPackConfig.cmake -DOUT=... -DSAMPLE=... -DEMULATOR=a|b
#       -P CheckZip.cmake
#
# Makes the Windows zip and checks that it holds the three programs, the organisers' README and
# the sample folder as `пример/`, and nothing else; that it marks the Cyrillic names as UTF-8,
# without which Windows would read them in its OEM code page; and that the sample's answers.txt
# has the CR LF line ends Notepad on Windows 7 needs; and that its zeltir-maker.exe makes a
# contest alone in the contest folder.

cmake_policy(VERSION 3.25)
# Listing and unpacking convert the names through the locale, which in the C locale fails.
set(ENV{LC_ALL} C.UTF-8)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${OUT} RESULT_VARIABLE status
                OUTPUT_QUIET)
if(status)
    message(FATAL_ERROR "cpack failed: ${status}")
endif()
file(GLOB zip ${OUT}/*.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip} OUTPUT_VARIABLE listing
                RESULT_VARIABLE status)
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "^$")
list(SORT entries)
set(expected README.txt zeltir-check.exe zeltir-maker.exe zeltir-standings.exe zeltir.exe пример/)
file(GLOB sample RELATIVE ${SAMPLE} ${SAMPLE}/*)
list(TRANSFORM sample PREPEND пример/)
list(APPEND expected ${sample})
list(SORT expected)
if(status OR NOT entries STREQUAL expected)
    message(FATAL_ERROR "the zip holds: ${entries}\nexpected: ${expected}")
endif()

# A little-endian field of the hexadecimal text, BYTES long at byte POSITION.
function(field hex position bytes result)
    set(value 0)
    foreach(i RANGE 1 ${bytes})
        math(EXPR at "(${position} + ${bytes} - ${i}) * 2")
        string(SUBSTRING ${hex} ${at} 2 byte)
        math(EXPR value "${value} * 256 + 0x${byte}")
    endforeach()
    set(${result} ${value} PARENT_SCOPE)
endfunction()

# The central directory, found from its end record (the last 22 bytes: cpack writes no comment).
file(SIZE ${zip} size)
math(EXPR end "${size} - 22")
file(READ ${zip} record OFFSET ${end} HEX)
field(${record} 12 4 directorySize)
field(${record} 16 4 directoryOffset)
file(READ ${zip} directory OFFSET ${directoryOffset} LIMIT ${directorySize} HEX)
set(position 0)
while(position LESS directorySize)
    field(${directory} ${position} 4 signature)
    if(NOT signature EQUAL 33639248) # "PK\1\2", little-endian
        message(FATAL_ERROR "no central directory entry at ${position}")
    endif()
    field(${directory} "${position} + 8" 2 flags)
    field(${directory} "${position} + 28" 2 nameLength)
    field(${directory} "${position} + 30" 2 extraLength)
    field(${directory} "${position} + 32" 2 commentLength)
    math(EXPR at "(${position} + 46) * 2")
    math(EXPR length "${nameLength} * 2")
    string(SUBSTRING ${directory} ${at} ${length} name)
    math(EXPR utf8 "${flags} & 0x800")
    if(NOT name MATCHES "^([0-7][0-9a-f])*$" AND utf8 EQUAL 0)
        message(FATAL_ERROR "the zip does not mark the name ${name} (hexadecimal) as UTF-8")
    endif()
    math(EXPR position
         "${position} + 46 + ${nameLength} + ${extraLength} + ${commentLength}")
endwhile()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${OUT})
# Read as bytes, one a token, as a plain read drops the carriage returns.
file(READ ${OUT}/пример/answers.txt answers HEX)
string(REGEX REPLACE "(..)" "\\1 " bytes "${answers}")
string(REPLACE "0d 0a " "" bare "${bytes}")
if(NOT bytes MATCHES "0d 0a " OR bare MATCHES "(^| )0a ")
    message(FATAL_ERROR "the sample's answers.txt in the zip has line ends other than CR LF")
endif()

# The zip's stripped zeltir.exe must still end in its contest content's magic ("ZltrCnt", 0x1a):
# the strip drops what follows the code, and the install attaches the content again.
file(MAKE_DIRECTORY ${OUT}/unpacked)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} zeltir.exe
                WORKING_DIRECTORY ${OUT}/unpacked RESULT_VARIABLE status)
file(SIZE ${OUT}/unpacked/zeltir.exe size)
math(EXPR magic_at "${size} - 8")
file(READ ${OUT}/unpacked/zeltir.exe magic OFFSET ${magic_at} HEX)
if(status OR NOT magic STREQUAL "5a6c7472436e741a")
    message(FATAL_ERROR "the zip's zeltir.exe carries no contest content")
endif()

# The zip's zeltir-maker.exe, copied alone into a copy of the sample folder with a master code
# of the organiser's own, makes it from a console as README.txt tells ("zeltir-maker.exe папка"):
# it carries the program it makes from, which the strip cut off and the install put back.
string(REPLACE "|" ";" emulator "${EMULATOR}")
set(contest "${OUT}/Зельтир 2014")
file(COPY ${OUT}/пример/ DESTINATION ${contest})
file(READ ${contest}/answers.txt answers)
string(REPLACE "мастер-код: zamenite-kod" "мастер-код: q7xk29mw" answers "${answers}")
file(WRITE ${contest}/answers.txt "${answers}")
file(COPY ${OUT}/zeltir-maker.exe DESTINATION ${contest})
execute_process(COMMAND ${emulator} ${contest}/zeltir-maker.exe ${contest} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS ${contest}/zeltir.exe)
    message(FATAL_ERROR "the zip's zeltir-maker.exe alone in the folder gave ${status}:\n${out}${err}")
endif()
file(SIZE ${contest}/zeltir.exe size)
math(EXPR magic_at "${size} - 8")
file(READ ${contest}/zeltir.exe magic OFFSET ${magic_at} HEX)
if(NOT magic STREQUAL "5a6c7472436e741a")
    message(FATAL_ERROR "the zeltir.exe the zip's maker made carries no contest content")
endif()
