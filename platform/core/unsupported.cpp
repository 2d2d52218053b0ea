#include "platform/core/unsupported.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/backend/backend.h"

namespace platform {
namespace {

struct Reports {
    std::uint32_t reported = 0;
    std::function<void(Capability)> reporter;
};

Reports& State() {
    static Reports reports;
    return reports;
}

}  // namespace

void ReportUnsupported(Capability capability) {
    Reports& state = State();
    const auto bit = static_cast<std::uint32_t>(capability);
    if ((state.reported & bit) != 0) {
        return;
    }
    state.reported |= bit;
    if (state.reporter) {
        state.reporter(capability);
        return;
    }
    const std::string name(TheBackend().Name());
    const std::string what(Describe(capability));
    std::fprintf(stderr, "The %s backend cannot %s; the program goes on without it.\n",
                 name.c_str(), what.c_str());
}

void SetUnsupportedReporter(std::function<void(Capability)> reporter) {
    State().reporter = std::move(reporter);
    State().reported = 0;
}

}  // namespace platform
