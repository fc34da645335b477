# The Windows program: 64-bit, for Windows 7 SP1 and later, linked statically so that it needs
# no DLL beside it (no C++ runtime, libgcc or winpthread DLL).
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601)
add_link_options(-static)
# Sections aligned in the file as in memory: Wine can then map the program's file as it stands,
# where with the linker's 512-byte default it reads every section into fresh memory at each start,
# the pictures and the libraries' debug information included (about 10 MiB for zeltir.exe; the
# read cost its start 10 MiB of memory and tens of milliseconds).
add_link_options(-Wl,--file-alignment=0x1000)

option(ZELTIR_BENCHMARKS "Build the start-up benchmark (run_win32_benchmarks, not the tests)" ON)

# The tools that run on the build machine (the contest content's packer, which uses Qt, its
# attacher, and the start-up benchmark's timer) are built by a native configure of this same
# project, then imported under their usual target names.
include(ExternalProject)
set(ZELTIR_HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools)
set(host_answer_table ${ZELTIR_HOST_TOOLS_DIR}/tools/answer_table/answer_table)
set(host_attach_content ${ZELTIR_HOST_TOOLS_DIR}/tools/attach_content/attach_content)
set(host_startup_bench ${ZELTIR_HOST_TOOLS_DIR}/bench/win32/host/zeltir_wine_startup_bench)
ExternalProject_Add(host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${ZELTIR_HOST_TOOLS_DIR}
    CMAKE_ARGS -DZELTIR_HOST_TOOLS=ON -DCMAKE_BUILD_TYPE=Release
               -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
               -DZELTIR_BENCHMARKS=${ZELTIR_BENCHMARKS}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${host_answer_table} ${host_attach_content} ${host_startup_bench}
    INSTALL_COMMAND ""
    USES_TERMINAL_CONFIGURE ON
    USES_TERMINAL_BUILD ON)
add_executable(answer_table IMPORTED GLOBAL)
set_target_properties(answer_table PROPERTIES IMPORTED_LOCATION ${host_answer_table})
add_dependencies(answer_table host_tools)
add_executable(attach_content IMPORTED GLOBAL)
set_target_properties(attach_content PROPERTIES IMPORTED_LOCATION ${host_attach_content})
add_dependencies(attach_content host_tools)
if(ZELTIR_BENCHMARKS)
    add_executable(zeltir_wine_startup_bench IMPORTED GLOBAL)
    set_target_properties(zeltir_wine_startup_bench PROPERTIES IMPORTED_LOCATION ${host_startup_bench})
    add_dependencies(zeltir_wine_startup_bench host_tools)
endif()
