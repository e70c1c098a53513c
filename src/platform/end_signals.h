// SIGTERM and SIGINT, as the system's request to end the program: noted by the handler and
// taken by the message loop, which ends the game as a confirmed quit does.
#pragma once

namespace vk::platform {

// Installs the handlers (the previous ones are kept for end_signals_restore).
void end_signals_install();
void end_signals_restore();
// True while a signal has arrived and the program has not ended yet.
bool end_signal_pending();
// True once for each signal that arrived since the last call.
bool end_signal_take();

}  // namespace vk::platform
