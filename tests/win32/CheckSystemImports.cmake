# cmake -DOBJDUMP=... -P CheckSystemImports.cmake PROGRAM...
# Fails when a program imports a DLL that is not part of Windows itself.
cmake_minimum_required(VERSION 3.25)

set(system_dlls
    advapi32 bcrypt comctl32 comdlg32 gdi32 gdiplus kernel32 msvcrt ole32 oleaut32 shell32
    shlwapi user32 uxtheme windowscodecs ws2_32)

math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 4 ${last})
    set(program "${CMAKE_ARGV${index}}")
    execute_process(COMMAND ${OBJDUMP} -p ${program} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
    if(failed OR NOT imports)
        message(SEND_ERROR "${program}: no import table found")
    endif()
    foreach(import IN LISTS imports)
        string(REPLACE "DLL Name: " "" import "${import}")
        string(TOLOWER "${import}" dll)
        string(REGEX REPLACE "\\.dll$" "" dll "${dll}")
        if(NOT dll IN_LIST system_dlls)
            message(SEND_ERROR "${program} imports ${import}, which Windows does not have")
            set(foreign_import TRUE)
        endif()
    endforeach()
endforeach()
if(NOT foreign_import)
    message(STATUS "Every program imports system DLLs only")
endif()
