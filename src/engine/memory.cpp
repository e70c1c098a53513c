#include "engine/memory.h"

#include <unistd.h>

#include "engine/app_state.h"

namespace vk {

// Only null can be told apart on this machine: every other address may be a real buffer.
int pointer_check(const void* p) {
  if (p) return 0;
  error_box("pointer out of range");
  return 1;
}

void mem_fill(void* buffer, uint16_t, uint8_t value, size_t count) {
  mem_set(buffer, value, count);
}

void mem_set(void* buffer, uint8_t value, size_t count) {
  if (pointer_check(buffer)) return;
  auto* b = static_cast<uint8_t*>(buffer);
  for (size_t i = 0; i < count; ++i) b[i] = value;
}

// Byte by byte from the first byte on, as callers that copy into an overlapping later part
// rely on.
void mem_copy(const void* source, void* destination, size_t count) {
  if (pointer_check(source) || pointer_check(destination)) return;
  const auto* s = static_cast<const uint8_t*>(source);
  auto* d = static_cast<uint8_t*>(destination);
  for (size_t i = 0; i < count; ++i) d[i] = s[i];
}

void string_copy(char* destination, const char* source) {
  if (pointer_check(destination) || pointer_check(source)) return;
  while ((*destination++ = *source++) != 0) {
  }
}

long fd_write(int handle, const void* buffer, size_t count) {
  return static_cast<long>(::write(handle, buffer, count));
}

long fd_read(int handle, void* buffer, uint16_t, size_t count) {
  return static_cast<long>(::read(handle, buffer, count));
}

}  // namespace vk
