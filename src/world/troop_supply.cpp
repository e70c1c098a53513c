// Rearming and refuelling the current troop from its type and its side's stock, base types read
// one at a time, and the clock arithmetic of the planning screens.
#include <algorithm>

#include "world/world.h"

namespace vk {

base_type_rec base_type_table[BASE_TYPE_COUNT];
base_type_rec base_type_cur;
int base_type_cur_id = -1;

constexpr int32_t SIDE_FUEL_MAX = 500000;

bool base_type_table_loaded = false;

void base_type_load(int type) {
  if (base_type_cur_id == type) return;
  if (type < 0 || type >= BASE_TYPE_COUNT) return;
  // The title menus read the whole file once; while the clock runs no file is opened again.
  if (base_type_table_loaded) {
    base_type_cur = base_type_table[type];
    base_type_cur_id = type;
    return;
  }
  int fd = -1;
  for (int tries = 0; tries < 9 && fd < 0; ++tries) fd = data_file_open_quiet("BASE.VKD", 2);
  // The last try tells the player, once in the run, that the file is gone.
  static bool reported = false;
  if (fd < 0 && !reported) {
    reported = true;
    fd = data_file_open("BASE.VKD", 2);
  }
  if (fd < 0) return;
  base_type_rec r;
  bool ok = data_file_read(fd, static_cast<long>(type) * sizeof(base_type_rec), &r, sizeof(r));
  data_file_close(fd);
  if (!ok) return;
  base_type_cur = r;
  base_type_cur_id = type;
}

void troop_rearm() {
  troop_rec& t = cur_troop;
  if (plane_load(0, t.type) != 0) return;  // no such type: the troop keeps what it carries
  const plane_rec& p = plane_slot[0];
  uint8_t bit = mission_info(mission_of(t)).role_bit;
  const loadout_rec* l = &p.loadouts[0];
  if (bit != 0)
    for (const loadout_rec& c : p.loadouts)
      if (c.missions & bit) {
        l = &c;
        break;
      }
  int sum = 0;
  t.max_range = 0;
  t.alt_mask = 0;
  for (int m = 0; m < TROOP_MOUNTS; ++m) {
    t.ammo[m] = l->count[m];
    sum += l->count[m];
    if (l->count[m] != 0) t.alt_mask |= t.walt[m];
    t.max_range = std::max(t.max_range, t.wrange[m]);
  }
  t.ammo_total = static_cast<uint16_t>(sum);
  t.tank_max = l->tank;
  t.tank_delay = l->tank_delay;
  troop_refuel();
}

namespace {

// Side stock needed for q litres (or tens of litres) in every aircraft of the troop.
int32_t fuel_amount(const troop_rec& t, int32_t q) {
  int32_t a = q * t.planes;
  if (t.fuel_x10 & FUEL_TENS) a *= 10;
  return a / (opt_block.era != 0 ? 1000 : 100);
}

}  // namespace

void troop_refuel() {
  troop_rec& t = cur_troop;
  if (t.side < 1 || t.side > SIDE_COUNT) return;
  side_rec& s = side_table[t.side - 1];
  int64_t stock = s.fuel;
  stock += fuel_amount(t, t.fuel + t.tank_fuel);
  t.fuel = 0;
  t.tank_fuel = 0;
  if (stock != 0) {
    t.fuel = t.fuel_max;
    stock = std::max<int64_t>(0, stock - fuel_amount(t, t.fuel_max));
  }
  if (stock != 0 && t.tank_max != 0) {
    t.tank_fuel = t.tank_max;
    stock = std::max<int64_t>(0, stock - fuel_amount(t, t.tank_max));
  }
  s.fuel = static_cast<int32_t>(std::min<int64_t>(stock, SIDE_FUEL_MAX));
  t.range = troop_range(t);
}

void clock_add_minutes(uint8_t* hour, uint8_t* minute, int n) {
  // Whole days fall away: only the time of day is kept, as the planning screens need it.
  int total = (*hour % 24) * 60 + *minute + n;
  total %= 24 * 60;
  if (total < 0) total += 24 * 60;
  *hour = static_cast<uint8_t>(total / 60);
  *minute = static_cast<uint8_t>(total % 60);
}

}  // namespace vk
