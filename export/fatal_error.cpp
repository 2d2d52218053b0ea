#include "fatal_error.h"

#include <cstdio>
#include <cstdlib>

namespace tarvelo_export {
namespace {

StagedOutput* g_staged = nullptr;

}  // namespace

void ExitOnFatalError(const char* message) {
    std::fprintf(stderr, "tarvelo-export: %s\n", message);
    if (g_staged != nullptr) {
        g_staged->Discard();
    }
    // Not exit(): the framework is in the middle of something, and its
    // objects' destructors must not run now.
    std::_Exit(1);
}

DiscardedOnFatalError::DiscardedOnFatalError(StagedOutput& staged) {
    g_staged = &staged;
}

DiscardedOnFatalError::~DiscardedOnFatalError() {
    g_staged = nullptr;
}

}  // namespace tarvelo_export
