// Running the program's application object, once for every backend.
#pragma once

namespace platform {

// The framework's entry point: runs the application object in a session of
// the backend this program links, on the real clock. Returns the program's
// exit status.
int RunApplication(int argc, char** argv);

// Runs InitInstance of the application object. FALSE from it ends the
// program through ExitInstance, without a message loop; TRUE runs the message
// loop until the main window is gone. Returns the exit status; 1 without an
// application object. For a session that is already running.
int RunApplicationObject();

}  // namespace platform
