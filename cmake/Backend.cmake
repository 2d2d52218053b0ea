# tarvelo_use_backend(<executable> [<backend>]): the executable runs on that
# backend (qt, win32, web or headless), by default the build's own
# (TARVELO_PLATFORM). The framework's core calls the backend it is linked
# with, so the backend's library comes after the core's when linking
# (platform/CMakeLists.txt).
function(tarvelo_use_backend target)
    if(ARGC GREATER 1)
        set(backend tarvelo_backend_${ARGV1})
    else()
        set(backend tarvelo_backend_${TARVELO_PLATFORM})
    endif()
    set_property(TARGET ${target} PROPERTY TARVELO_BACKEND ${backend})
    target_link_libraries(${target} PRIVATE ${backend})
endfunction()
