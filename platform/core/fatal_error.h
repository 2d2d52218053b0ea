// A fatal error of the window system (no offscreen platform can be started,
// or a later one) calls the handler set here with its message in place of
// ending the process by abort, for a program that must clean up and end in
// its own way. The handler does not return. Set it before a session starts to
// cover the start too.
#pragma once

namespace platform {

using FatalErrorHandler = void (*)(const char* message);

void OnFatalError(FatalErrorHandler handler);
// The handler set, or null: the window system then ends the process itself.
FatalErrorHandler CurrentFatalErrorHandler();

}  // namespace platform
