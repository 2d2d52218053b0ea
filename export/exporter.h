// One export from start to end: the program's frames recorded headless and
// written in the target's format, staged beside the target and put under
// its name only when complete.
#pragma once

#include "export_options.h"
#include "output_target.h"
#include "staged_output.h"

namespace tarvelo_export {

// Runs the export into `staged`, in the headless session that the caller
// holds. Returns the exit status: 0 done, 1 the output could not be written
// (with a message on standard error), 128 + the signal when interrupted.
// Nothing is left under the target's name unless it returns 0.
int RunExport(const ExportOptions& options, const OutputTarget& target, StagedOutput& staged);

}  // namespace tarvelo_export
