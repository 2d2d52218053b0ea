// One export from start to end: the program's frames recorded headless and
// written in the target's format, staged beside the target and put under
// its name only when complete.
#pragma once

#include <functional>

#include "export_options.h"
#include "frame_recorder.h"
#include "output_target.h"
#include "staged_output.h"

namespace tarvelo_export {

// Records the program's frames: RecordFrames, or a stand-in in tests.
using Recorder = std::function<bool(const Recording&, const FrameHandlers&)>;

// Runs the export into `staged`, in the session without a screen that the caller
// holds. Returns the exit status: 0 done, 1 the output could not be written
// or the program did not show every frame asked for (with a message on
// standard error), 128 + the signal when interrupted. Nothing is left under
// the target's name unless it returns 0, but for an export put in place
// whose directory then could not be synced, which the message says.
int RunExport(const ExportOptions& options, const OutputTarget& target, StagedOutput& staged,
              const Recorder& record = RecordFrames);

}  // namespace tarvelo_export
