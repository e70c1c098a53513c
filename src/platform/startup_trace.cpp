/*
 * Measures milliseconds on the monotonic clock from the program's start, and prints stage timings
 * to stderr only when VELKORA_STARTUP_TRACE is set.
 */
#include "platform/startup_trace.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace vk::platform {

namespace {
double monotonic_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
// Taken while the program's statics are made, before main.
const double program_start_ms = monotonic_ms();
}  // namespace

double startup_ms() {
  return monotonic_ms() - program_start_ms;
}

bool startup_tracing() {
  // The environment is read once, on the first call; later changes to it are not seen.
  static const bool on = std::getenv("VELKORA_STARTUP_TRACE") != nullptr;
  return on;
}

void startup_trace(const char* stage) {
  if (startup_tracing()) std::fprintf(stderr, "startup: %-22s %6.1f ms\n", stage, startup_ms());
}

}  // namespace vk::platform
