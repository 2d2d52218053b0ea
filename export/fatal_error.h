// A fatal error of the framework (no platform plugin, or a later one) ends
// the export as any other failure does: with its message and status 1, and
// with what was staged removed, rather than by an abort that would leave the
// temporary beside the target.
#pragma once

#include "staged_output.h"

namespace tarvelo_export {

// For platform::OnFatalError; does not return.
[[noreturn]] void ExitOnFatalError(const char* message);

// While one lives, a fatal error removes what `staged` holds before exiting.
class DiscardedOnFatalError {
public:
    explicit DiscardedOnFatalError(StagedOutput& staged);
    ~DiscardedOnFatalError();
    DiscardedOnFatalError(const DiscardedOnFatalError&) = delete;
    DiscardedOnFatalError& operator=(const DiscardedOnFatalError&) = delete;
};

}  // namespace tarvelo_export
