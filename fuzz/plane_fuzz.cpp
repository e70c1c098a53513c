// The aircraft-type file: any bytes as UNIT1.VKD must pass through the aircraft cache, the
// aircraft summary and the troop set-up without a fault.
#include <cstdint>

#include "flow/plane_list.h"
#include "fuzz_support.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::install_setup();
  fuzz::write_input("DATA2/UNIT1.VKD", data, size);
  vk::opt_block.era = 0;
  vk::plane_cache_clear();
  vk::plane_list_clear();
  vk::map_hdr.start_year = 41;
  vk::plane_list_build();
  for (int type : {1, 2, 120, 239, 240, 241, 0}) vk::plane_load(type % 3, type);
  for (int type = 1; type <= vk::PLANE_TYPES; type += 37) {
    vk::side_table[0].fuel = 1000;
    vk::troop_table[0].side = 1;
    if (vk::troop_setup(0, static_cast<int16_t>(type), 48) < 0) continue;
    vk::cur_troop_load(0);
    vk::troop_rearm();
    vk::troop_refuel();
    vk::cur_troop_store();
  }
  // Restore the blank file for the other loaders of this process.
  static uint8_t blank[vk::PLANE_TYPES * sizeof(vk::plane_rec)];
  fuzz::write_input("DATA2/UNIT1.VKD", blank, sizeof(blank));
  return 0;
}
