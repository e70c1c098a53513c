// With VELKORA_STARTUP_TRACE set, the time from the program's start to each stage of its
// start-up, on stderr; otherwise nothing.
#pragma once

namespace vk::platform {

// Milliseconds from the program's start (a steady clock).
double startup_ms();
// Writes "startup: STAGE N ms" when tracing is on.
void startup_trace(const char* stage);
bool startup_tracing();

}  // namespace vk::platform
