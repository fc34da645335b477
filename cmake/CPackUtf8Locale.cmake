# Read by cpack before it writes the package. The sample folder's name is Cyrillic, and cpack
# converts names through the locale's character set: in the plain C locale of a fresh system it
# cannot add the folder at all. A UTF-8 locale set here is the one it writes with.
set(locale "$ENV{LC_ALL}")
if(locale STREQUAL "")
    set(locale "$ENV{LC_CTYPE}")
endif()
if(locale STREQUAL "")
    set(locale "$ENV{LANG}")
endif()
if(NOT locale MATCHES "[Uu][Tt][Ff]-?8")
    set(ENV{LC_ALL} C.UTF-8)
endif()
