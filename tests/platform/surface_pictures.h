// A drawing context of the tests' own on a client surface of their own, and
// the surface's pixels as a small picture to compare with one written out in
// a test: one character a pixel, one line a row.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/client_surface.h"
#include "platform/framework/CDC.h"

namespace test_pictures {

// What the tests' surfaces start as, shown as '.', black, shown as '#', and
// red, shown as 'o'.
inline constexpr COLORREF kPaper = RGB(255, 255, 255);
inline constexpr COLORREF kInk = RGB(0, 0, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);

// A CDC on `surface`, clipped to `clip`, as a paint context would be.
class SurfaceDC : public CDC {
public:
    SurfaceDC(platform::ClientSurface& surface, const RECT& clip);
};

// Rows top to bottom of `area`, each ending in '\n': '.' for kPaper, '#' for
// kInk, 'o' for kRed, the legend's character for another colour, and '?' for
// any other.
std::string Picture(const platform::ClientSurface& surface, const RECT& area,
                    const std::map<COLORREF, char>& legend = {});

// A picture written out in a test, one row a line, as Picture makes it: the
// blanks around each row and the empty lines are left out.
std::string Art(std::string_view text);

}  // namespace test_pictures
