#include "recorded_frames.h"

#include "animation/wave_state.h"
#include "export/frame_recorder.h"

void ResetProgramState() {
    g_nFrame = 1;
    g_dGamma = 1.0;
}

std::vector<platform::Surface> RecordedFrames(const std::string& load, bool accumulate,
                                              bool stripsOnly, int first, int last) {
    std::vector<platform::Surface> frames;
    tarvelo_export::FrameHandlers handlers;
    handlers.onFrame = [&](int, const platform::Surface& picture) { frames.push_back(picture); };
    ResetProgramState();
    tarvelo_export::RecordFrames({load, accumulate, stripsOnly, first, last}, handlers);
    return frames;
}
