// The parts of a client area that a paint context changed, kept as a bitmap of
// 8x8 tiles so that marking a pixel costs one store. The screen then receives
// the changed tiles, not the bounding rectangle of changes far apart: a tick's
// three traces touch a few thousand pixels spread over most of the window.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/framework/win_types.h"

namespace platform {

class DamageTiles {
public:
    static constexpr int kTileShift = 3;
    static constexpr int kTileSize = 1 << kTileShift;

    // An area of `width` x `height` pixels, nothing marked.
    DamageTiles(int width, int height);

    // (x, y) must lie inside the area.
    void Mark(int x, int y) {
        const int column = x >> kTileShift;
        const int row = y >> kTileShift;
        words_[static_cast<std::size_t>(row * wordsPerRow_ + (column >> 6))] |= std::uint64_t{1}
                                                                                << (column & 63);
        any_ = true;
    }
    // Columns left to right - 1 of row y, which must lie inside the area.
    void MarkSpan(int left, int right, int y);

    bool Any() const { return any_; }
    // The marked tiles, cut to the area: along each row of tiles, one rectangle
    // per run of marked tiles. Rows come top to bottom and runs left to right,
    // none overlapping.
    std::vector<RECT> Rects() const;
    void Clear();

private:
    int width_;
    int height_;
    int wordsPerRow_;
    std::vector<std::uint64_t> words_;
    bool any_ = false;
};

}  // namespace platform
