// What a program asked of a backend that lacks it (its Capabilities say
// no): said once, on standard error, so that nothing is dropped unseen.
#pragma once

#include <functional>

#include "platform/backend/capabilities.h"

namespace platform {

void ReportUnsupported(Capability capability);

// Tests see the reports here instead; null restores standard error, and
// either way each capability is reported once again.
void SetUnsupportedReporter(std::function<void(Capability)> reporter);

}  // namespace platform
