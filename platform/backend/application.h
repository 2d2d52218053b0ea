// The framework's entry point: runs the program's application object.
#pragma once

namespace platform {

// Starts the windowing system and the classic dialog font, then runs
// InitInstance of the application object. FALSE from it ends the program
// through ExitInstance, without a message loop; TRUE runs the message loop
// until the main window is gone. Returns the program's exit status.
int RunApplication(int argc, char** argv);

}  // namespace platform
