#include "platform/core/fatal_error.h"

namespace platform {
namespace {

FatalErrorHandler& Handler() {
    static FatalErrorHandler handler = nullptr;
    return handler;
}

}  // namespace

void OnFatalError(FatalErrorHandler handler) {
    Handler() = handler;
}

FatalErrorHandler CurrentFatalErrorHandler() {
    return Handler();
}

}  // namespace platform
