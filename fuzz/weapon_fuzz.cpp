// The weapon file: any bytes as WEAPON.VKD, read by the start-up loader, must
// leave a table the troop set-up uses without a fault.
#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::install_setup();
  fuzz::write_input("DATA2/WEAPON.VKD", data, size);
  std::memset(vk::weapon_table, 0, sizeof(vk::weapon_table));
  if (vk::weapon_table_load() != 0) return 0;
  // A type with a weapon on every mount, so every class is looked up.
  static vk::plane_rec types[vk::PLANE_TYPES];
  vk::plane_rec& p = types[0];
  p.planes = 6;
  p.nation = 1;
  p.speed_cruise = p.speed_full = 900;
  p.fuel_cruise = 10;
  p.fuel = 3000;
  for (int m = 0; m < vk::PLANE_MOUNTS; ++m) {
    p.weapons[m].weapon = static_cast<uint8_t>(size ? 1 + data[m % size] % vk::WEAPON_COUNT : 1);
    p.weapons[m].hit[1] = 50;
    p.loadouts[0].count[m] = 2;
  }
  fuzz::write_input("DATA2/UNIT1.VKD", reinterpret_cast<uint8_t*>(types), sizeof(types));
  vk::opt_block.era = 0;
  vk::plane_cache_clear();
  vk::troop_setup(0, 1, 6);
  static uint8_t blank[vk::PLANE_TYPES * sizeof(vk::plane_rec)];
  fuzz::write_input("DATA2/UNIT1.VKD", blank, sizeof(blank));
  return 0;
}
