# Each top-level folder is its own library, and its headers are reachable as
# "<folder>/<header>.h" only from targets that link it: the include root of a
# folder is a directory of its own in the build tree holding one link to it.
# A file that includes a header of a folder it does not depend on fails to build.
function(tarvelo_folder_includes target folder visibility)
    set(root "${CMAKE_BINARY_DIR}/include/${folder}")
    file(MAKE_DIRECTORY "${root}")
    if(NOT EXISTS "${root}/${folder}")
        file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    endif()
    target_include_directories(${target} ${visibility} "${root}")
endfunction()
