// COM on the program's one thread of windows, for what needs it: the
// client areas' accessible objects, handed to clients in other processes,
// and the shell, whose extensions may need it.
#pragma once

namespace platform::win32 {

// Starts COM on the calling thread as a single-threaded apartment, once,
// and keeps it for the thread's life; false where it cannot be had. Started
// on first need, so that a program that never needs it pays nothing.
bool UseComOnThisThread();

}  // namespace platform::win32
