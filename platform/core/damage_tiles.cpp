#include "platform/core/damage_tiles.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

int TilesFor(int pixels) {
    return (std::max(pixels, 0) + DamageTiles::kTileSize - 1) >> DamageTiles::kTileShift;
}

}  // namespace

DamageTiles::DamageTiles(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      wordsPerRow_((TilesFor(width) + 63) / 64),
      words_(static_cast<std::size_t>(wordsPerRow_ * TilesFor(height))) {}

void DamageTiles::MarkSpan(int left, int right, int y) {
    if (left >= right) {
        return;
    }
    const int first = left >> kTileShift;
    const int last = (right - 1) >> kTileShift;
    std::uint64_t* row = &words_[static_cast<std::size_t>((y >> kTileShift) * wordsPerRow_)];
    for (int column = first; column <= last; ++column) {
        row[column >> 6] |= std::uint64_t{1} << (column & 63);
    }
    any_ = true;
}

std::vector<RECT> DamageTiles::Rects() const {
    std::vector<RECT> rects;
    if (!any_) {
        return rects;
    }
    const int rows = TilesFor(height_);
    for (int row = 0; row < rows; ++row) {
        const int top = row << kTileShift;
        const int bottom = std::min(top + kTileSize, height_);
        const std::uint64_t* words = &words_[static_cast<std::size_t>(row * wordsPerRow_)];
        int runStart = -1;
        for (int w = 0; w < wordsPerRow_; ++w) {
            std::uint64_t bits = words[w];
            int bit = 0;
            // Walks alternating runs of ones and zeros in this word.
            while (bit < 64) {
                if (runStart < 0) {
                    const std::uint64_t ahead = bits >> bit;
                    if (ahead == 0) {
                        break;
                    }
                    bit += std::countr_zero(ahead);
                    runStart = w * 64 + bit;
                } else {
                    const std::uint64_t ahead = ~bits >> bit;
                    if (ahead == 0) {
                        break;
                    }
                    bit += std::countr_zero(ahead);
                    const int runEnd = w * 64 + bit;
                    rects.push_back(RECT{runStart << kTileShift, top,
                                         std::min(runEnd << kTileShift, width_), bottom});
                    runStart = -1;
                }
            }
        }
        if (runStart >= 0) {
            rects.push_back(RECT{runStart << kTileShift, top, width_, bottom});
        }
    }
    return rects;
}

void DamageTiles::Clear() {
    if (any_) {
        std::fill(words_.begin(), words_.end(), 0);
        any_ = false;
    }
}

}  // namespace platform
