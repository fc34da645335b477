# Makes a contest program from a copy of the sample folder, as an organiser would before
# changing anything, and checks that the maker took it without a problem.
# Usage: cmake -DMAKER=... -DSAMPLE=... -DOUT=... -P SampleMakes.cmake
file(REMOVE_RECURSE ${OUT})
file(COPY ${SAMPLE}/ DESTINATION ${OUT})
execute_process(COMMAND ${MAKER} ${OUT} RESULT_VARIABLE status ERROR_VARIABLE problems)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the maker refused the sample folder (${status}):\n${problems}")
endif()
file(GLOB previews RELATIVE ${OUT}/preview ${OUT}/preview/*)
list(LENGTH previews count)
if(NOT EXISTS ${OUT}/zeltir OR NOT count EQUAL 22)
    message(FATAL_ERROR "the maker wrote no program or not 22 previews: ${previews}")
endif()
