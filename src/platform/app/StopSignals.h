#pragma once

namespace platform {

// SIGTERM and SIGINT ask the run to stop: the frame loop sees the request and leaves through the
// same path as closing the window, so every scope disposes and every store is written. A second
// signal while that path runs ends the process at once, as a stuck shutdown should.
void InstallStopSignals();

// The signal that asked to stop, or 0.
int StopSignalReceived();

}  // namespace platform
