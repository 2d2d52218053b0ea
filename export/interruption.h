// Ctrl+C (SIGINT), SIGTERM and SIGHUP only note that the export should stop;
// the export looks between frames, removes what it wrote and exits with
// 128 + the signal's number.
#pragma once

namespace tarvelo_export {

void CatchInterruptions();

// The signal that asked to stop; 0 while none has.
int InterruptingSignal();

}  // namespace tarvelo_export
