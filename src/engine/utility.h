// Random numbers, data paths and the small memory, string and file routines.
#pragma once
#include <cstdint>

namespace vk {

extern uint32_t rand_seed;  // 0 at every start; nothing reseeds it
constexpr int DATA_PATH_LEN = 1024 + 260;
extern char data_path_buf[DATA_PATH_LEN];

int rand_next();                // 0-32767
int16_t rand_range(int16_t n);  // 0..n-1; 0 without a draw when n <= 0

// "a:" (or "A:") name below the installation directory; overwritten by the next call.
const char* data_path_make(const char* name);

}  // namespace vk
