# The font of text drawn on client surfaces, built into the program so that
# every backend draws the same pixels: Misc-Fixed 6x13 (ISO 10646), a public
# domain font from Debian's xfonts-base, whose cell matches the dialog base
# units. tools/font_to_table converts the glyphs of the ranges below into a
# table in the build tree, on the build machine also in the cross builds.
#
# tarvelo_builtin_font(<target>) adds the table to the target's sources.

set(TARVELO_FONT_FILE /usr/share/fonts/X11/misc/6x13.pcf.gz CACHE FILEPATH
    "The bitmap font built into the program (xfonts-base's 6x13.pcf.gz)")
# ASCII, Latin-1 and Latin Extended-A, the rest of Windows-1252 (florin,
# circumflex, tilde, quotes, dashes, the euro), Greek, punctuation, super-
# and subscripts, letterlike symbols (ohm), arrows, mathematical operators,
# geometric shapes, and the replacement character.
set(TARVELO_FONT_RANGES 20-7e a0-17f 192 2c6-2dd 370-3ff 2000-206f 2070-209f 20ac 2100-214f
    2190-21ff 2200-22ff 25a0-25ff fffd)

function(tarvelo_builtin_font target)
    if(NOT EXISTS "${TARVELO_FONT_FILE}")
        message(FATAL_ERROR "${TARVELO_FONT_FILE} is missing: install xfonts-base "
            "(scripts/deps.sh), or set TARVELO_FONT_FILE")
    endif()
    set(sources ${PROJECT_SOURCE_DIR}/tools/font_to_table.cpp ${PROJECT_SOURCE_DIR}/tools/pcf_font.cpp)
    set(overrides ${PROJECT_SOURCE_DIR}/tools/font_overrides.txt)
    if(CMAKE_CROSSCOMPILING)
        # The converter runs where the build runs: built with that machine's
        # compiler and zlib.
        find_program(TARVELO_HOST_CXX NAMES g++ c++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
        set(converter ${CMAKE_CURRENT_BINARY_DIR}/font_to_table)
        add_custom_command(
            OUTPUT ${converter}
            COMMAND ${TARVELO_HOST_CXX} -std=c++20 -O2 -Wall -Wextra -Werror ${sources}
                -lz -o ${converter}
            DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/tools/pcf_font.h
            COMMENT "font_to_table for the build machine"
            VERBATIM)
    else()
        find_package(ZLIB REQUIRED)
        add_executable(font_to_table ${sources})
        target_link_libraries(font_to_table PRIVATE ZLIB::ZLIB)
        set(converter font_to_table)
    endif()
    set(table ${CMAKE_CURRENT_BINARY_DIR}/builtin_font_data.cpp)
    add_custom_command(
        OUTPUT ${table}
        COMMAND ${converter} ${TARVELO_FONT_FILE} ${overrides} ${table} ${TARVELO_FONT_RANGES}
        DEPENDS ${converter} ${TARVELO_FONT_FILE} ${overrides}
        COMMENT "Converting ${TARVELO_FONT_FILE} into the built-in font"
        VERBATIM)
    target_sources(${target} PRIVATE ${table})
endfunction()
