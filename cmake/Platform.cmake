# The framework's backend for the build's programs: the portable core in
# platform/ and one folder that fills its seam (platform/backend/backend.h).
# A toolchain file for another platform chooses its backend by the system it
# names; headless (no window system at all) is chosen by hand, and is built
# beside every other for the tests.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(default_platform win32)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Emscripten")
    set(default_platform web)
else()
    set(default_platform qt)
endif()
set(TARVELO_PLATFORM ${default_platform} CACHE STRING
    "The framework's backend: qt, win32, web or headless")
set_property(CACHE TARVELO_PLATFORM PROPERTY STRINGS qt win32 web headless)

# The Windows executables carry a resource script (icon, version, manifest).
# The program is installed in a folder of its own, the guide beside it.
if(TARVELO_PLATFORM STREQUAL "win32")
    enable_language(RC)
    set(CMAKE_INSTALL_BINDIR .)
endif()

# Debian's Emscripten comes with an older C++ library: what it lacks is filled
# in for that toolchain only.
if(CMAKE_SYSTEM_NAME STREQUAL "Emscripten")
    add_compile_options("SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/emscripten/std_compat.h")
endif()
