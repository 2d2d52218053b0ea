// The program's connection to the display server, where it needs a setting
// of its own.
#pragma once

namespace platform::qt {

// Under X11 on this machine (a Unix-domain socket), lets a frame's requests
// wait in the kernel's socket buffer rather than stop the program: with the
// default buffer, writing the few dozen kilobytes of one tick's tiles blocks
// until the server has read part of them, twice a tick, and each time the
// program sleeps and wakes again. A TCP connection (a remote display) keeps
// the kernel's own tuning, which a fixed size would switch off. Returns
// whether the buffer is raised (or was as large already); false on other
// display servers.
bool RaiseLocalXSendBuffer();

// The same for one socket: raises its send buffer when it is a Unix-domain
// socket, and returns whether the buffer is raised.
bool RaiseSendBufferIfLocal(int socket);

}  // namespace platform::qt
