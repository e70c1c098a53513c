/*
 * Steps one shared linear congruential random sequence, drawing bits 16-30, and resolves data
 * names below data_dir into one shared buffer.
 */
#include "engine/utility.h"

#include "engine/app_state.h"
#include "platform/paths.h"

namespace vk {

uint32_t rand_seed = 0;
char data_path_buf[DATA_PATH_LEN];

int rand_next() {
  rand_seed = rand_seed * 214013u + 2531011u;
  return static_cast<int>((rand_seed >> 16) & 0x7FFF);
}

int16_t rand_range(int16_t n) {
  if (n <= 0) return 0;
  return static_cast<int16_t>(rand_next() % n);
}

const char* data_path_make(const char* name) {
  const char* rel = name;
  if (rel[0] && rel[1] == ':') rel += 2;  // the drive letter plays no part
  // A name that does not resolve leaves an empty path, not the previous call's.
  if (!platform::path_resolve(data_dir, rel, data_path_buf, sizeof(data_path_buf)))
    data_path_buf[0] = 0;
  return data_path_buf;
}

}  // namespace vk
