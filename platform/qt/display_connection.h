// The program's connection to the display server, where it needs a setting
// of its own.
#pragma once

namespace platform::qt {

// Under X11, lets a frame's requests wait in the kernel's socket buffer
// rather than stop the program: with the default buffer, writing the few
// dozen kilobytes of one tick's tiles blocks until the server has read part
// of them, twice a tick, and each time the program sleeps and wakes again.
// A no-op on other display servers.
void LetFramesQueue();

}  // namespace platform::qt
