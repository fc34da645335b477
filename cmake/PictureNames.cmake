# The pictures' file names as the window table gives them (windowset/Pictures.h): a small program
# compiled for the build machine prints them, and the build reads what it prints. Sets
# ZELTIR_CONTEST_PICTURE_FILES (the contest content's pictures, in its order),
# ZELTIR_ICON_PICTURE_FILE (the window system's icon) and ZELTIR_ICON_RESOURCE_FILE (Windows').
if(CMAKE_CROSSCOMPILING)
    find_program(ZELTIR_HOST_CXX NAMES c++ g++ REQUIRED DOC "The build machine's C++ compiler")
else()
    set(ZELTIR_HOST_CXX ${CMAKE_CXX_COMPILER})
endif()
set(picture_names_source ${CMAKE_CURRENT_LIST_DIR}/PictureNames.cpp)
set(picture_names_program ${CMAKE_BINARY_DIR}/picture_names)
set(picture_names_script ${CMAKE_BINARY_DIR}/PictureNames.cmake)
execute_process(
    COMMAND ${ZELTIR_HOST_CXX} -std=c++20 -I${PROJECT_SOURCE_DIR}/contentpack
            -I${PROJECT_SOURCE_DIR}/core -I${PROJECT_SOURCE_DIR}/windowset
            ${picture_names_source} -o ${picture_names_program}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The window table's picture names cannot be read:\n${errors}")
endif()
execute_process(COMMAND ${picture_names_program} OUTPUT_FILE ${picture_names_script}
    COMMAND_ERROR_IS_FATAL ANY)
include(${picture_names_script})
# Configured again when the table or the content's list of its pictures changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${picture_names_source}
    ${PROJECT_SOURCE_DIR}/windowset/Pictures.h ${PROJECT_SOURCE_DIR}/contentpack/ContentPictures.h)
