// Ctrl+C (SIGINT), SIGTERM and SIGHUP only note that the export should stop;
// the export looks between frames, removes what it wrote and then ends by
// the same signal, as a calling shell expects of an interrupted command.
#pragma once

namespace tarvelo_export {

void CatchInterruptions();

// The signal that asked to stop; 0 while none has.
int InterruptingSignal();

// Ends the process by `signal`, with its default action; does not return.
[[noreturn]] void EndBySignal(int signal);

}  // namespace tarvelo_export
