// Frames recorded by the export's recorder, for the tests: every frame from
// first to last, in order, or the calling test fails.
#pragma once

#include <string>
#include <vector>

#include "platform/core/surface.h"

// The animation's process-wide state as at process start, so that each
// recording begins as the first Start of a process does.
void ResetProgramState();

std::vector<platform::Surface> RecordedFrames(const std::string& load, bool accumulate,
                                              bool stripsOnly, int first, int last);
