/*
 * Holds the single backend set at start-up; backend() prints to stderr and aborts when none has
 * been set.
 */
#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>

namespace vk::platform {

namespace {
Backend* current = nullptr;
}

Backend& backend() {
  if (!current) {
    std::fputs("no platform backend\n", stderr);
    std::abort();
  }
  return *current;
}

void backend_set(Backend* b) {
  current = b;
}
bool backend_present() {
  return current != nullptr;
}

}  // namespace vk::platform
