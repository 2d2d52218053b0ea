// What the C++ library of Debian's Emscripten (libc++ 13) lacks of C++20
// and of the floating-point conversions, filled in for that toolchain only:
// the web build includes this header before every file. Each piece stands
// aside as soon as the library has its own.
#pragma once

#ifdef __cplusplus
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <charconv>
#include <cstdio>
#include <cstring>

namespace std {
// With a precision, as printf's %e, %f and %g write it: exactly rounded, as
// the library's own would.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    const char* pattern = format == chars_format::scientific ? "%.*e"
                          : format == chars_format::fixed    ? "%.*f"
                          : format == chars_format::hex      ? "%.*a"
                                                             : "%.*g";
    const int length = std::snprintf(nullptr, 0, pattern, precision, value);
    if (length < 0 || length > last - first) {
        return {last, errc::value_too_large};
    }
    char* text = new char[static_cast<size_t>(length) + 1];
    std::snprintf(text, static_cast<size_t>(length) + 1, pattern, precision, value);
    std::memcpy(first, text, static_cast<size_t>(length));
    delete[] text;
    return {first + length, errc{}};
}
}  // namespace std
#endif
#endif
