// Icons loaded from the resource module. An icon loaded once stays for the
// life of the process and every load of the same id gives the same handle.
#pragma once

#include "platform/core/image_decoding.h"
#include "platform/framework/win_types.h"

namespace platform {

class Icon {
public:
    explicit Icon(PixelImage image) : image_(std::move(image)) {}
    const PixelImage& Image() const { return image_; }

private:
    PixelImage image_;
};

// The image of icon group `id` at the system icon size (32 x 32), the deepest
// colour one if there are several; null when the group is missing, corrupt or
// has no image of that size.
HICON LoadIconResource(int id);

}  // namespace platform
