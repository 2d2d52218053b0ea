# tarvelo_install_man_page(<roff file> <section>)
#
# Installs a manual page compressed, as Debian wants it, into man<section>:
# gzip -9n, so that the file carries no name or time stamp and the package's
# bytes do not depend on when it was built.
find_program(TARVELO_GZIP gzip REQUIRED)

function(tarvelo_install_man_page page section)
    get_filename_component(input "${page}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_filename_component(name "${input}" NAME)
    set(output "${CMAKE_CURRENT_BINARY_DIR}/man/${name}.gz")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${input}" "${CMAKE_CURRENT_BINARY_DIR}/man/${name}"
        COMMAND "${TARVELO_GZIP}" -9nf "${CMAKE_CURRENT_BINARY_DIR}/man/${name}"
        DEPENDS "${input}"
        COMMENT "Compressing the manual page ${name}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER "man_${name}" target)
    add_custom_target(${target} ALL DEPENDS "${output}")
    include(GNUInstallDirs)
    install(FILES "${output}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}")
endfunction()
