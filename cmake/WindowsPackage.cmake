# The Windows programs' installation and packages: each program that
# tarvelo_windows_program made (cmake/WindowsProgram.cmake) with its guide,
# all in one folder (F1 looks beside the program), as an NSIS installer (per
# user, packaging/windows/NSIS.template.in, a Start-menu shortcut for each)
# and as a portable zip: Tarvelo-<version>-win64.exe and .zip in the build
# directory (cpack).

# The guide beside the programs in the build tree too.
get_property(guide GLOBAL PROPERTY TARVELO_WINDOWS_GUIDE)
list(REMOVE_DUPLICATES guide)
set(guide_in_build)
foreach(file ${guide})
    get_filename_component(name ${file} NAME)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${CMAKE_BINARY_DIR}/${name}
        DEPENDS ${file}
        COMMENT "User guide: ${name} beside the program"
        VERBATIM)
    list(APPEND guide_in_build ${CMAKE_BINARY_DIR}/${name})
endforeach()
add_custom_target(tarvelo_guide ALL DEPENDS ${guide_in_build})

install(FILES ${guide} DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_PACKAGE_NAME Tarvelo)
set(CPACK_PACKAGE_VENDOR "The Tarvelo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Voltage waves on a terminated transmission line")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Tarvelo-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tarvelo)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_PACKAGE_NAME Tarvelo)
# The zip unpacks into a folder of its own (CPack's default for archives).
# CPack takes the installer's script from the first NSIS.template.in on the
# module path.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
# Only CPACK_ variables reach the template.
set(CPACK_TARVELO_HOMEPAGE ${TARVELO_HOMEPAGE})
set(CPACK_TARVELO_INSTALLER_ICON ${PROJECT_SOURCE_DIR}/res/tarvelo.ico)
# The installer's lines that make each program's Start-menu shortcut, and the
# uninstaller's that delete them.
get_property(shortcuts GLOBAL PROPERTY TARVELO_WINDOWS_SHORTCUTS)
set(shortcut_lines)
set(shortcut_deletions)
foreach(shortcut ${shortcuts})
    string(REPLACE "|" ";" shortcut "${shortcut}")
    list(GET shortcut 0 name)
    list(GET shortcut 1 program)
    list(APPEND shortcut_lines "CreateShortCut \"$SMPROGRAMS\\${name}.lnk\" \"$INSTDIR\\${program}\"")
    list(APPEND shortcut_deletions "Delete \"$SMPROGRAMS\\${name}.lnk\"")
endforeach()
# CPackConfig.cmake takes the values into quotes as they are.
foreach(lines shortcut_lines shortcut_deletions)
    list(JOIN ${lines} "\n    " ${lines})
    string(REPLACE "\\" "\\\\" ${lines} "${${lines}}")
    string(REPLACE "\"" "\\\"" ${lines} "${${lines}}")
endforeach()
set(CPACK_TARVELO_CREATE_SHORTCUTS "${shortcut_lines}")
set(CPACK_TARVELO_DELETE_SHORTCUTS "${shortcut_deletions}")
include(CPack)

# The zip as cpack makes it holds each program, its guide and the licence.
if(TARVELO_BUILD_TESTS)
    set(zip_files LICENSE.txt)
    foreach(shortcut ${shortcuts})
        string(REGEX REPLACE "^.*\\|" "" program "${shortcut}")
        list(APPEND zip_files ${program})
    endforeach()
    foreach(file ${guide})
        get_filename_component(name ${file} NAME)
        list(APPEND zip_files ${name})
    endforeach()
    add_test(NAME windows_zip_package
        COMMAND ${CMAKE_CPACK_COMMAND} -G ZIP --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(windows_zip_package PROPERTIES
        LABELS package FIXTURES_SETUP windows_zip TIMEOUT 120)
    add_test(NAME windows_zip
        COMMAND ${CMAKE_COMMAND} -DZIP=${CMAKE_BINARY_DIR}/Tarvelo-${PROJECT_VERSION}-win64.zip
            "-DFILES=${zip_files}" -P ${PROJECT_SOURCE_DIR}/tests/win32/check_zip.cmake)
    set_tests_properties(windows_zip PROPERTIES LABELS package FIXTURES_REQUIRED windows_zip
        TIMEOUT 60)
endif()
