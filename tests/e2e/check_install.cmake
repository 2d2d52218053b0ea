# Installs the build tree BUILD_DIR into PREFIX (emptied first) and checks the
# installed files: the program and tarvelo-export (with the exporter of whole
# windows it hands over to), the icon theme PNGs with the
# right sizes, the desktop entry, the AppStream metadata with the project's
# VERSION, the manual pages, the user guide that F1 opens, and the licence and
# changelog.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

set(problems "")
set(metainfo share/metainfo/io.github.tarvelo.tarvelo.metainfo.xml)
foreach(file bin/tarvelo share/applications/io.github.tarvelo.tarvelo.desktop ${metainfo}
        share/man/man1/tarvelo.1.gz share/tarvelo/tarvelo.html share/tarvelo/screenshot.png
        share/doc/tarvelo/copyright share/doc/tarvelo/changelog.gz
        bin/tarvelo-export libexec/tarvelo/tarvelo-export-window share/man/man1/tarvelo-export.1.gz)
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

if(EXISTS "${PREFIX}/${metainfo}")
    file(READ "${PREFIX}/${metainfo}" text)
    string(FIND "${text}" "<release version=\"${VERSION}\"" at)
    if(at EQUAL -1)
        string(APPEND problems "the metainfo does not name version ${VERSION}\n")
    endif()
endif()

if(problems)
    message(FATAL_ERROR "installed files under ${PREFIX}:\n${problems}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
