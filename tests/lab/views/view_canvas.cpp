#include "view_canvas.h"

#include <algorithm>
#include <fstream>

#include "platform/core/device_context.h"
#include "png_file.h"

namespace view_tests {
namespace {

class CanvasDC : public CDC {
public:
    CanvasDC(platform::ClientSurface& surface, const RECT& clip) {
        Own(std::make_unique<platform::DeviceContext>(&surface, platform::Region(clip)));
    }
};

}  // namespace

ViewCanvas::ViewCanvas(SIZE size, COLORREF background) : m_size(size), m_surface(background) {
    m_surface.Resize(size.cx, size.cy);
    m_dc = std::make_unique<CanvasDC>(m_surface, RECT{0, 0, size.cx, size.cy});
    m_dc->FillSolidRect(0, 0, size.cx, size.cy, background);
}

ViewCanvas::~ViewCanvas() = default;

COLORREF ViewCanvas::At(int x, int y) const {
    return platform::ToColorRef(m_surface.Pixels().At(x, y));
}

std::vector<COLORREF> ViewCanvas::Pixels() const {
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<std::size_t>(m_size.cx) * static_cast<std::size_t>(m_size.cy));
    for (int y = 0; y < m_size.cy; ++y) {
        for (int x = 0; x < m_size.cx; ++x) {
            pixels.push_back(At(x, y));
        }
    }
    return pixels;
}

std::uint64_t ViewCanvas::Hash() const {
    std::uint64_t hash = 14695981039346656037ull;
    for (const COLORREF c : Pixels()) {
        for (const BYTE byte : {GetRValue(c), GetGValue(c), GetBValue(c)}) {
            hash = (hash ^ byte) * 1099511628211ull;
        }
    }
    return hash;
}

std::string ViewCanvas::Picture(const std::map<COLORREF, char>& legend) const {
    std::string picture;
    for (int y = 0; y < m_size.cy; ++y) {
        for (int x = 0; x < m_size.cx; ++x) {
            const auto named = legend.find(At(x, y));
            picture += named != legend.end() ? named->second : '?';
        }
        picture += '\n';
    }
    return picture;
}

int ViewCanvas::Count(COLORREF color, const RECT& area) const {
    int nCount = 0;
    for (int y = std::max(0, area.top); y < std::min(m_size.cy, area.bottom); ++y) {
        for (int x = std::max(0, area.left); x < std::min(m_size.cx, area.right); ++x) {
            nCount += At(x, y) == color ? 1 : 0;
        }
    }
    return nCount;
}

bool ViewCanvas::HasText(std::u8string_view text, COLORREF color, const RECT& corners) const {
    ViewCanvas alone({6 * static_cast<int>(text.size()) + 6, 13}, RGB(255, 255, 255));
    alone.Dc().SetTextAlign(TA_LEFT | TA_TOP);
    alone.Dc().SetTextColor(RGB(0, 0, 0));
    alone.Dc().SetBkMode(TRANSPARENT);
    alone.Dc().TextOut(0, 0, text);
    std::vector<POINT> ink;
    for (int y = 0; y < alone.m_size.cy; ++y) {
        for (int x = 0; x < alone.m_size.cx; ++x) {
            if (alone.At(x, y) == RGB(0, 0, 0)) {
                ink.push_back({x, y});
            }
        }
    }
    for (int top = corners.top; top < corners.bottom; ++top) {
        for (int left = corners.left; left < corners.right; ++left) {
            bool bAll = !ink.empty();
            for (const POINT p : ink) {
                const int x = left + p.x;
                const int y = top + p.y;
                if (x < 0 || y < 0 || x >= m_size.cx || y >= m_size.cy || At(x, y) != color) {
                    bAll = false;
                    break;
                }
            }
            if (bAll) {
                return true;
            }
        }
    }
    return false;
}

bool ViewCanvas::WritePng(const std::string& path, int nScale) const {
    std::vector<std::uint32_t> argb;
    for (int y = 0; y < m_size.cy * nScale; ++y) {
        for (int x = 0; x < m_size.cx * nScale; ++x) {
            argb.push_back(m_surface.Pixels().At(x / nScale, y / nScale) | 0xFF000000u);
        }
    }
    const std::vector<unsigned char> png =
        tools::EncodePng(m_size.cx * nScale, m_size.cy * nScale, argb);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

}  // namespace view_tests
