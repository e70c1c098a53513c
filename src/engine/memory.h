// The small memory, string and file routines with their pointer guard. Counts are full sizes:
// nothing is cut to 16 bits.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

// 0 for a usable pointer; otherwise the "pointer out of range" box and 1 (the caller then does
// nothing and the game goes on).
int pointer_check(const void* p);
void mem_fill(void* buffer, uint16_t segment, uint8_t value, size_t count);  // segment ignored
void mem_set(void* buffer, uint8_t value, size_t count);
void mem_copy(const void* source, void* destination, size_t count);  // source first
void string_copy(char* destination, const char* source);
// The run time's low-level write and read; bytes moved or -1.
long fd_write(int handle, const void* buffer, size_t count);
long fd_read(int handle, void* buffer, uint16_t ignored, size_t count);

}  // namespace vk
