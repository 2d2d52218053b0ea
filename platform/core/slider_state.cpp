#include "platform/core/slider_state.h"

#include <algorithm>

#include "platform/framework/win_controls.h"

namespace platform {

int SliderState::Clamped(int pos) const {
    // A range given the wrong way round holds its minimum only.
    return std::max(min_, std::min(pos, max_));
}

void SliderState::SetRange(int min, int max) {
    min_ = min;
    max_ = max;
    pos_ = Clamped(pos_);
}

void SliderState::SetPos(int pos) {
    pos_ = Clamped(pos);
}

int SliderState::PosAfter(UINT code) const {
    // In 64 bits, so that no step runs over.
    const auto step = [this](long long by) {
        const long long to = static_cast<long long>(pos_) + by;
        return static_cast<int>(std::max<long long>(min_, std::min<long long>(to, max_)));
    };
    switch (code) {
        case TB_LINEUP:
            return step(-static_cast<long long>(line_));
        case TB_LINEDOWN:
            return step(line_);
        case TB_PAGEUP:
            return step(-static_cast<long long>(page_));
        case TB_PAGEDOWN:
            return step(page_);
        case TB_TOP:
            return min_;
        case TB_BOTTOM:
            return Clamped(max_);
        default:
            return pos_;
    }
}

std::optional<UINT> SliderState::StepForKey(UINT vk) {
    switch (vk) {
        case VK_LEFT:
        case VK_UP:
            return TB_LINEUP;
        case VK_RIGHT:
        case VK_DOWN:
            return TB_LINEDOWN;
        case VK_PRIOR:
            return TB_PAGEUP;
        case VK_NEXT:
            return TB_PAGEDOWN;
        case VK_HOME:
            return TB_TOP;
        case VK_END:
            return TB_BOTTOM;
        default:
            return std::nullopt;
    }
}

}  // namespace platform
