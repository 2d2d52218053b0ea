# tarvelo_embed_binary(<target> <c-identifier> <file>)
#
# Compiles the bytes of <file> into <target> as
#     extern const unsigned char <c-identifier>[];
#     extern const std::size_t <c-identifier>_size;
# The source is generated at build time by this same file run as a script
# (cmake -P), so editing <file> rebuilds it without reconfiguring.

if(CMAKE_SCRIPT_MODE_FILE)
    # Script mode: INPUT, OUTPUT and IDENTIFIER are given with -D.
    file(READ "${INPUT}" hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    if(size EQUAL 0)
        # An array cannot be empty; the size still says 0.
        set(bytes "0x00,")
    else()
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
        # Sixteen bytes a line (CMake's regular expressions have no {16}).
        string(REPEAT "0x[0-9a-f][0-9a-f]," 16 line)
        string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
    endif()
    file(WRITE "${OUTPUT}"
        "// Generated from ${INPUT} by EmbedBinary.cmake; do not edit.\n"
        "#include <cstddef>\n"
        "\n"
        "extern const unsigned char ${IDENTIFIER}[];\n"
        "extern const std::size_t ${IDENTIFIER}_size;\n"
        "\n"
        "const unsigned char ${IDENTIFIER}[] = {\n"
        "    ${bytes}\n"
        "};\n"
        "const std::size_t ${IDENTIFIER}_size = ${size};\n")
    return()
endif()

set(_tarvelo_embed_binary_script "${CMAKE_CURRENT_LIST_FILE}")

function(tarvelo_embed_binary target identifier file)
    if(NOT identifier MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        message(FATAL_ERROR "tarvelo_embed_binary: '${identifier}' is not a C identifier")
    endif()
    get_filename_component(input "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    set(output "${CMAKE_CURRENT_BINARY_DIR}/embedded/${identifier}.cpp")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}"
            "-DINPUT=${input}" "-DOUTPUT=${output}" "-DIDENTIFIER=${identifier}"
            -P "${_tarvelo_embed_binary_script}"
        DEPENDS "${input}" "${_tarvelo_embed_binary_script}"
        COMMENT "Embedding ${file} as ${identifier}"
        VERBATIM)
    target_sources(${target} PRIVATE "${output}")
endfunction()
