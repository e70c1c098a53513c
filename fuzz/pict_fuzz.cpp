// The picture archive: any bytes as SHILET.VKD must give pictures that lie inside the cache, or
// none, without a fault.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::install_setup();
  fuzz::write_input("DATA2/SHILET.VKD", data, size);
  vk::pict_cache_clear();
  for (int round = 0; round < 2; ++round)
    for (int n : {1, 2, 3, 7, 40, 120, 300, 301, 304, 0, -3}) {
      int w = 0, h = 0;
      int at = vk::plane_pic_load(1, n, &w, &h);
      if (at < 0) continue;
      long bytes = static_cast<long>(w) * 8 * h + 32;
      if (at + bytes > vk::PICT_CACHE_SIZE) std::abort();
    }
  return 0;
}
