// The ring lists hr_dat.bin: any bytes must leave ring walks that stay inside the map and the
// table, without a fault.
#include <cstdint>

#include "engine/engine_seam.h"
#include "fuzz_support.h"
#include "world/hex.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::install_setup();
  fuzz::write_input("vlk_exData/hr_dat.bin", data, size);
  vk::hr_dat_load();
  for (int r : {0, 1, 5, 16, 20}) {
    vk::hex_mark_radius(0, 0, r);
    vk::hex_mark_radius(31, 30, r);
    vk::search_mark(63, 63, r, 0x01);
    vk::threat_add(2, 61, r, vk::threat_map, 3);
  }
  vk::hex_marks_clear();
  return 0;
}
