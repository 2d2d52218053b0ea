// A slider's range, position and steps, as the program sets them and the
// user moves the slider: the one account of them that every backend shows.
#pragma once

#include <optional>

#include "platform/framework/win_types.h"

namespace platform {

class SliderState {
public:
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Pos() const { return pos_; }
    int LineSize() const { return line_; }
    int PageSize() const { return page_; }
    // A tick mark every so many positions, with TBS_AUTOTICKS.
    int TicFrequency() const { return ticFrequency_; }

    // The position is taken into the new range.
    void SetRange(int min, int max);
    void SetMin(int min) { SetRange(min, max_); }
    void SetMax(int max) { SetRange(min_, max); }
    // Taken into the range.
    void SetPos(int pos);
    void SetLineSize(int size) { line_ = size; }
    void SetPageSize(int size) { page_ = size; }
    void SetTicFrequency(int frequency) { ticFrequency_ = frequency; }

    // Where a step of the user's (TB_LINEUP ... TB_BOTTOM) takes the
    // slider; the position itself for anything else.
    int PosAfter(UINT code) const;
    // The step a key on a focused slider makes (VK_LEFT ... VK_END); none
    // for a key that is not a slider's.
    static std::optional<UINT> StepForKey(UINT vk);

private:
    int Clamped(int pos) const;

    int min_ = 0;
    int max_ = 100;
    int pos_ = 0;
    int line_ = 1;
    int page_ = 20;  // a fifth of the first range
    int ticFrequency_ = 1;
};

}  // namespace platform
