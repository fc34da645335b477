# Installs the sample folder alone into a fresh folder and checks that the package's
# documentation gets every file of it.
# Usage: cmake -DBUILD=... -DPREFIX=... -DSAMPLE=... -P SampleInstalled.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --component sample
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
set(folder ${PREFIX}/share/doc/zeltir/пример)
file(GLOB shipped RELATIVE ${folder} ${folder}/*)
file(GLOB committed RELATIVE ${SAMPLE} ${SAMPLE}/*)
list(SORT shipped)
list(SORT committed)
list(LENGTH committed count)
if(NOT shipped STREQUAL committed OR count LESS 23)
    message(FATAL_ERROR "installed in ${folder}: ${shipped}\nthe sample folder holds: ${committed}")
endif()
foreach(name IN LISTS committed)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SAMPLE}/${name} ${folder}/${name}
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
        message(FATAL_ERROR "installed ${name} differs from the sample's")
    endif()
endforeach()
