# Installs the build tree BUILD_DIR into PREFIX (emptied first) and checks the
# installed files: the program and tarvelo-export (with the exporter of whole
# windows it hands over to), Tarvelo Lab, each program's icon theme PNGs with
# the right sizes, desktop entry and AppStream metadata with the project's
# VERSION, the manual pages, the user guide and the Lab's page of it where F1
# finds them, and the licence and changelog.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

set(problems "")
set(metainfos)
foreach(app_id io.github.tarvelo.tarvelo io.github.tarvelo.tarvelo_lab)
    list(APPEND metainfos share/metainfo/${app_id}.metainfo.xml)
endforeach()
foreach(file bin/tarvelo share/applications/io.github.tarvelo.tarvelo.desktop ${metainfos}
        share/man/man1/tarvelo.1.gz share/tarvelo/tarvelo.html share/tarvelo/screenshot.png
        share/doc/tarvelo/copyright share/doc/tarvelo/changelog.gz
        bin/tarvelo-export libexec/tarvelo/tarvelo-export-window share/man/man1/tarvelo-export.1.gz
        share/applications/io.github.tarvelo.tarvelo_lab.desktop share/man/man1/tarvelo-lab.1.gz
        share/tarvelo/tarvelo-lab.html bin/tarvelo-lab)
    if(NOT EXISTS "${PREFIX}/${file}")
        string(APPEND problems "missing ${file}\n")
    endif()
endforeach()

# A PNG starts with its 8-byte signature, then the IHDR chunk: length 13, the
# type, then width and height as 4-byte big-endian numbers.
foreach(png_name tarvelo tarvelo-lab)
    foreach(size 16 32 64 128 256)
        set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${png_name}.png")
        if(NOT EXISTS "${png}")
            string(APPEND problems "missing ${size}x${size} icon ${png_name}.png\n")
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
            string(APPEND problems "${size}x${size} ${png_name}.png is not a ${size}x${size} PNG: ${head}\n")
        endif()
    endforeach()
endforeach()

# F1 in Tarvelo Lab looks in share/tarvelo-lab/: a relative link to the guide's
# directory, where the Lab's page finds the guide beside it.
set(lab_share "${PREFIX}/share/tarvelo-lab")
if(NOT IS_SYMLINK "${lab_share}")
    string(APPEND problems "share/tarvelo-lab is not a link\n")
else()
    file(READ_SYMLINK "${lab_share}" target)
    if(NOT target STREQUAL "tarvelo")
        string(APPEND problems "share/tarvelo-lab links to ${target}, not tarvelo\n")
    endif()
endif()
foreach(file tarvelo-lab.html tarvelo.html screenshot.png)
    if(NOT EXISTS "${lab_share}/${file}")
        string(APPEND problems "share/tarvelo-lab/${file} is not there\n")
    endif()
endforeach()

foreach(metainfo ${metainfos})
    if(EXISTS "${PREFIX}/${metainfo}")
        file(READ "${PREFIX}/${metainfo}" text)
        string(FIND "${text}" "<release version=\"${VERSION}\"" at)
        if(at EQUAL -1)
            string(APPEND problems "${metainfo} does not name version ${VERSION}\n")
        endif()
    endif()
endforeach()

if(problems)
    message(FATAL_ERROR "installed files under ${PREFIX}:\n${problems}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
