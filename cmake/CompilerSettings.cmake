# Warnings are on for every build. They are errors only where asked for
# (TARVELO_WERROR, on in the project's scripts and CI): a distribution's build
# with its own flags and compiler must not fail on a warning.
option(TARVELO_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra)
if(TARVELO_WERROR)
    add_compile_options(-Werror)
endif()

# Floating point stays strict IEEE double: no fast-math, and no fused
# multiply-add that would change a rounding.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-ffp-contract=off -fno-fast-math)
endif()

option(TARVELO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TARVELO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# ThreadSanitizer, in a build of its own (it cannot be combined with the
# above): everything is meant to run on one thread, and this checks it.
option(TARVELO_SANITIZE_THREAD "Build with ThreadSanitizer" OFF)
if(TARVELO_SANITIZE_THREAD)
    if(TARVELO_SANITIZE)
        message(FATAL_ERROR "TARVELO_SANITIZE_THREAD and TARVELO_SANITIZE exclude each other")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
