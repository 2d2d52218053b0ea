// A client surface of a test's own with a drawing context on it, for drawing
// the Lab's views and reading their pixels: as a paint context would, the
// context reaches the whole surface.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/client_surface.h"
#include "platform/framework/CDC.h"

namespace view_tests {

class ViewCanvas {
public:
    // A surface of that size in `background`.
    ViewCanvas(SIZE size, COLORREF background);
    ~ViewCanvas();
    ViewCanvas(const ViewCanvas&) = delete;
    ViewCanvas& operator=(const ViewCanvas&) = delete;

    CDC& Dc() { return *m_dc; }
    SIZE Size() const { return m_size; }
    COLORREF At(int x, int y) const;
    // Every pixel, row by row, as COLORREF values.
    std::vector<COLORREF> Pixels() const;
    // The pixels' FNV-1a hash, byte by byte of each pixel's 0x00RRGGBB.
    std::uint64_t Hash() const;
    // One character a pixel, one line a row: the legend's for its colours,
    // '?' for any other.
    std::string Picture(const std::map<COLORREF, char>& legend) const;
    // A PNG file of the surface, each pixel nScale x nScale; false when it
    // could not be written.
    bool WritePng(const std::string& path, int nScale = 1) const;

    // How many pixels of `area` have the colour.
    int Count(COLORREF color, const RECT& area) const;
    // Whether `text`, drawn in the built-in font, shows in `color` with its
    // top-left corner anywhere inside `corners`: every pixel of its ink
    // there has that colour.
    bool HasText(std::u8string_view text, COLORREF color, const RECT& corners) const;

private:
    SIZE m_size;
    platform::ClientSurface m_surface;
    std::unique_ptr<CDC> m_dc;
};

}  // namespace view_tests
