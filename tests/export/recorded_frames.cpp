#include "recorded_frames.h"

#include <gtest/gtest.h>

#include "animation/wave_state.h"
#include "export/frame_recorder.h"

void ResetProgramState() {
    g_nFrame = 1;
    g_dGamma = 1.0;
}

// A recording that stops early, or hands over frames out of order, fails the
// test that asked for it.
std::vector<platform::Surface> RecordedFrames(const std::string& load, bool accumulate,
                                              bool stripsOnly, int first, int last) {
    std::vector<platform::Surface> frames;
    int next = first;
    tarvelo_export::FrameHandlers handlers;
    handlers.onFrame = [&](int frame, const platform::Surface& picture) {
        EXPECT_EQ(frame, next) << "load " << load << ", frames " << first << "-" << last;
        next = frame + 1;
        frames.push_back(picture);
    };
    ResetProgramState();
    EXPECT_TRUE(tarvelo_export::RecordFrames({load, accumulate, stripsOnly, first, last}, handlers))
        << "load " << load << ", frames " << first << "-" << last;
    return frames;
}
