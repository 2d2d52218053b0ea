// The program itself, run headless on the manual clock, as a person would
// use it: the load impedance in its box, Accumulate chosen when asked for,
// Start pressed, and then one tick after another. What the window shows
// after each tick is one frame.
#pragma once

#include <functional>
#include <string>

#include "platform/core/surface.h"

namespace tarvelo_export {

struct Recording {
    std::string loadText;  // UTF-8, put into the box as it is
    bool accumulate = false;
    bool stripsOnly = false;
    int firstFrame = 1;  // frame n: the window after the nth tick
    int lastFrame = 1;
};

struct FrameHandlers {
    // Asked before each tick; false stops the recording.
    std::function<bool(int frame)> keepGoing = [](int) { return true; };
    // Given the picture of each frame from first to last.
    std::function<void(int frame, const platform::Surface& picture)> onFrame;
};

// Runs the program once, in the session without a screen that the caller holds.
// Returns whether every frame was recorded: false when the program opened
// no dialog or keepGoing said to stop.
bool RecordFrames(const Recording& recording, const FrameHandlers& handlers);

}  // namespace tarvelo_export
