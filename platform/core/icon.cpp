#include "platform/core/icon.h"

#include <map>
#include <memory>
#include <utility>

#include "platform/framework/resources.h"
#include "platform/framework/win_messages.h"

namespace platform {

HICON LoadIconResource(int id) {
    const BinaryResource* resource = FindIconResource(id);
    if (resource == nullptr) {
        return nullptr;
    }
    // Keyed by the bytes as well, so that a different resource module with the
    // same ids gets icons of its own.
    static std::map<std::pair<const unsigned char*, int>, std::unique_ptr<Icon>> loaded;
    const auto key = std::make_pair(resource->bytes.data(), id);
    if (auto found = loaded.find(key); found != loaded.end()) {
        return found->second.get();
    }
    const PixelImage* best = nullptr;
    std::vector<PixelImage> images = DecodeIconFile(resource->bytes);
    for (const PixelImage& image : images) {
        if (image.width == GetSystemMetrics(SM_CXICON) &&
            image.height == GetSystemMetrics(SM_CYICON) &&
            (best == nullptr || image.bitCount > best->bitCount)) {
            best = &image;
        }
    }
    if (best == nullptr) {
        return nullptr;
    }
    auto& slot = loaded[key];
    slot = std::make_unique<Icon>(*best);
    return slot.get();
}

}  // namespace platform

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        default:
            return 0;
    }
}
