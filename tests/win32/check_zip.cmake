# The portable zip holds exactly the given files, in the one folder it
# unpacks into, and nothing else.
#
#   cmake -DZIP=<Tarvelo-version-win64.zip> -DFILES=<name;...> -P check_zip.cmake
get_filename_component(folder ${ZIP} NAME_WLE)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${ZIP}
    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "windows_zip: cannot list ${ZIP}")
endif()
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
# Folders listed on their own are no files.
list(FILTER entries EXCLUDE REGEX "/$")
list(SORT entries)
set(wanted ${FILES})
list(TRANSFORM wanted PREPEND ${folder}/)
list(SORT wanted)
if(NOT entries STREQUAL wanted)
    message(FATAL_ERROR "windows_zip: ${ZIP} holds\n  ${entries}\nnot\n  ${wanted}")
endif()
