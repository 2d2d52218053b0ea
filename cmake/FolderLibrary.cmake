# Each top-level folder is its own library, and its headers are reachable as
# "<folder>/<header>.h" only from targets that link it: the include root of a
# folder is a directory of its own in the build tree holding one link to it.
# A file that includes a header of a folder it does not depend on fails to build.
# A nested folder ("lab/physics") works the same way: its headers are
# "lab/physics/<header>.h", and nothing else of lab/ comes with them.
function(tarvelo_folder_includes target folder visibility)
    set(root "${CMAKE_BINARY_DIR}/include/${folder}")
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT EXISTS "${root}/${folder}")
        file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    endif()
    target_include_directories(${target} ${visibility} "${root}")
endfunction()
