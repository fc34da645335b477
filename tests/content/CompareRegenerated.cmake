# Draws the pictures afresh into OUTPUT and compares them with the committed ones: decoded,
# within a library update's tolerance, when COMPARE names the comparing tool; otherwise byte
# for byte, which holds only with the very libraries the pictures were drawn with.
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${DESCRIPTION} ${FONTS} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${status}")
endif()

if(COMPARE)
    execute_process(COMMAND ${COMPARE} ${COMMITTED} ${OUTPUT} RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
        message(FATAL_ERROR "the committed pictures are not what the description draws")
    endif()
    return()
endif()

file(GLOB committed RELATIVE ${COMMITTED} ${COMMITTED}/*.jpg ${COMMITTED}/*.bmp ${COMMITTED}/*.png
    ${COMMITTED}/*.ico ${COMMITTED}/pictures.sha256)
file(GLOB drawn RELATIVE ${OUTPUT} ${OUTPUT}/*)
list(SORT committed)
list(SORT drawn)
if(NOT committed STREQUAL drawn)
    message(FATAL_ERROR "committed pictures: ${committed}\ndrawn pictures: ${drawn}")
endif()
set(differing)
foreach(name IN LISTS drawn)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED}/${name} ${OUTPUT}/${name}
        RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
        list(APPEND differing ${name})
    endif()
endforeach()
if(differing)
    message(FATAL_ERROR "differ from the committed pictures: ${differing}\n"
        "Regenerate them with: cmake --build BUILD --target content_assets")
endif()
