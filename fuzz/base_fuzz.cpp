// The base-type file: any bytes as BASE.VKD, read one record at a time and as the whole table,
// must build every side's bases without a fault.
#include <cstdint>
#include <cstring>

#include "flow/game_files.h"
#include "flow/map_init.h"
#include "fuzz_support.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::install_setup();
  fuzz::write_input("DATA2/BASE.VKD", data, size);
  for (int type : {0, 5, 31, 32, -1}) {
    vk::base_type_cur_id = -1;
    vk::base_type_load(type);
  }
  static vk::base_type_rec saved[vk::BASE_TYPE_COUNT];
  std::memcpy(saved, vk::base_type_table, sizeof(saved));
  if (size == sizeof(vk::base_type_table)) {
    std::memcpy(vk::base_type_table, data, size);
    fuzz::sample_world();
    for (int s = 0; s < vk::SIDE_COUNT; ++s) {
      vk::side_table[s].nation = static_cast<uint8_t>(1 + s);
      for (int k = 0; k < 4; ++k) vk::side_table[s].base_count[k] = 30;
    }
    vk::base_spot_table[0] = vk::base_spot_rec{1, 1, 5, 5};
    vk::bases_setup();
    for (int n = 0; n <= 7; ++n)
      for (int k = 0; k <= 5; ++k) vk::base_type_pick(n, 40 + 5 * k, k);
  }
  std::memcpy(vk::base_type_table, saved, sizeof(saved));
  return 0;
}
