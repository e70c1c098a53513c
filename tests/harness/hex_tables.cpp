/*
 * Builds hr_dat in place and points the radius index and both neighbour lists at fixed offsets
 * within it.
 */
#include "harness/hex_tables.h"

#include "world/hex.h"

namespace harness {

void hex_tables_build() {
  vk::hr_dat_build(vk::hr_dat);
  vk::hr_radius_index = reinterpret_cast<const int16_t*>(vk::hr_dat + 6);
  vk::hr_even_list = reinterpret_cast<const int8_t*>(vk::hr_dat + 40);
  vk::hr_odd_list = reinterpret_cast<const int8_t*>(vk::hr_dat + 40 + 1632);
}

}  // namespace harness
