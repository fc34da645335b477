# The Windows program: 64-bit, for Windows 7 SP1 and later, linked statically so that it needs
# no DLL beside it (no C++ runtime, libgcc or winpthread DLL).
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601)
add_link_options(-static)

# The tools that run during the build (the answer table generator, which uses Qt) are built for
# the build machine by a native configure of this same project, then imported under their usual
# target names.
include(ExternalProject)
set(ZELTIR_HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools)
set(host_answer_table ${ZELTIR_HOST_TOOLS_DIR}/tools/answer_table/answer_table)
ExternalProject_Add(host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${ZELTIR_HOST_TOOLS_DIR}
    CMAKE_ARGS -DZELTIR_HOST_TOOLS=ON -DCMAKE_BUILD_TYPE=Release
               -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${host_answer_table}
    INSTALL_COMMAND ""
    USES_TERMINAL_CONFIGURE ON
    USES_TERMINAL_BUILD ON)
add_executable(answer_table IMPORTED GLOBAL)
set_target_properties(answer_table PROPERTIES IMPORTED_LOCATION ${host_answer_table})
add_dependencies(answer_table host_tools)
