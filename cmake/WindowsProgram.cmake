# tarvelo_windows_program(<target> SHORTCUT <name> RESOURCES <script.rc.in>
#                         [GUIDE <file>...])
#
# On Windows, the executable is a program with windows and no console, at the
# top of the build directory (where its guide is put beside it), carrying
# what the resource script gives it (icon, version record, the backend's
# manifest). The package installs it with a Start-menu shortcut of that name,
# removed again by the uninstaller, and its guide pages beside it
# (cmake/WindowsPackage.cmake). Elsewhere it does nothing.
function(tarvelo_windows_program target)
    if(NOT TARVELO_PLATFORM STREQUAL "win32")
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHORTCUT;RESOURCES" "GUIDE")
    if(NOT arg_SHORTCUT OR NOT arg_RESOURCES OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tarvelo_windows_program(${target}): needs SHORTCUT and RESOURCES")
    endif()
    # What the scripts name.
    set(TARVELO_RES_DIR ${PROJECT_SOURCE_DIR}/res)
    get_filename_component(script ${arg_RESOURCES} NAME)
    string(REGEX REPLACE "\\.in$" "" script ${script})
    configure_file(${arg_RESOURCES} ${CMAKE_CURRENT_BINARY_DIR}/${script} @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${script})
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    # The package's shortcut names the file the target makes (no OUTPUT_NAME).
    set_property(GLOBAL APPEND PROPERTY TARVELO_WINDOWS_SHORTCUTS
        "${arg_SHORTCUT}|${target}${CMAKE_EXECUTABLE_SUFFIX}")
    set_property(GLOBAL APPEND PROPERTY TARVELO_WINDOWS_GUIDE ${arg_GUIDE})
endfunction()
