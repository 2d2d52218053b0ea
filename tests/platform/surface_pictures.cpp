#include "surface_pictures.h"

#include <algorithm>
#include <memory>

#include "platform/core/device_context.h"

namespace test_pictures {

SurfaceDC::SurfaceDC(platform::ClientSurface& surface, const RECT& clip) {
    Own(std::make_unique<platform::DeviceContext>(&surface, platform::Region(clip)));
}

std::string Picture(const platform::ClientSurface& surface, const RECT& area,
                    const std::map<COLORREF, char>& legend) {
    std::string picture;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF c = platform::ToColorRef(surface.Pixels().At(x, y));
            const auto named = legend.find(c);
            picture += named != legend.end() ? named->second
                       : c == kPaper         ? '.'
                       : c == kInk           ? '#'
                       : c == kRed           ? 'o'
                                             : '?';
        }
        picture += '\n';
    }
    return picture;
}

std::string Art(std::string_view text) {
    std::string picture;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view row = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        row.remove_prefix(std::min(row.find_first_not_of(' '), row.size()));
        row = row.substr(0, row.find_last_not_of(' ') + 1);
        if (!row.empty()) {
            picture.append(row);
            picture += '\n';
        }
    }
    return picture;
}

}  // namespace test_pictures
