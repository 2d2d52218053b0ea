# Installs the build tree BUILD_DIR into PREFIX (emptied first) and checks the
# installed files: the program, tarvelo-export and its manual page, the icon
# theme PNGs with the right sizes, the desktop entry and the AppStream metadata
# with the version of the record.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

set(problems "")
foreach(file bin/tarvelo share/applications/tarvelo.desktop share/metainfo/tarvelo.metainfo.xml
        bin/tarvelo-export share/man/man1/tarvelo-export.1)
    if(NOT EXISTS "${PREFIX}/${file}")
        string(APPEND problems "missing ${file}\n")
    endif()
endforeach()

# A PNG starts with its 8-byte signature, then the IHDR chunk: length 13, the
# type, then width and height as 4-byte big-endian numbers.
foreach(size 16 32 64 128 256)
    set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/tarvelo.png")
    if(NOT EXISTS "${png}")
        string(APPEND problems "missing ${size}x${size} icon\n")
        continue()
    endif()
    file(READ "${png}" head LIMIT 24 HEX)
    math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" side "${side}")
    string(LENGTH "${side}" digits)
    math(EXPR pad "8 - ${digits}")
    string(REPEAT "0" ${pad} zeros)
    set(side "${zeros}${side}")
    string(TOLOWER "89504e470d0a1a0a0000000d49484452${side}${side}" expected)
    if(NOT head STREQUAL expected)
        string(APPEND problems "${size}x${size} icon is not a ${size}x${size} PNG: ${head}\n")
    endif()
endforeach()

if(EXISTS "${PREFIX}/share/metainfo/tarvelo.metainfo.xml")
    file(READ "${PREFIX}/share/metainfo/tarvelo.metainfo.xml" metainfo)
    if(NOT metainfo MATCHES "<release version=\"1\\.0\\.0\\.1\"")
        string(APPEND problems "the metainfo does not name version 1.0.0.1\n")
    endif()
endif()

if(problems)
    message(FATAL_ERROR "installed files under ${PREFIX}:\n${problems}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
