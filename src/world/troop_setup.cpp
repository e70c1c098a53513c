// Building a troop from its aircraft type.
#include <algorithm>
#include <cstring>

#include "world/world.h"

namespace vk {

namespace {

// Ticks per hex and the display speed of one speed figure of the type; false for a speed of 0
// (or one that divides to 0), which leaves the troop's fields as they were.
bool speed_convert(uint16_t v, int era, uint8_t& ticks, uint8_t& scaled) {
  // Era 0 with v 900 gives 300 km/h, so 24 ticks and a display speed of 30; another era with v 720
  // gives 20 ticks and 36. Ticks are kept in 1..255.
  int t = 0, s = 0;
  if (era != 0) {
    if (v == 0) return false;
    t = 14400 / v;
    s = v / 20;
  } else {
    int kmh = v / 3;  // era 0 stores three times the speed
    if (kmh == 0) return false;
    t = 7200 / kmh;
    s = kmh / 10;
  }
  ticks = static_cast<uint8_t>(std::clamp(t, 1, int{UINT8_MAX}));
  scaled = static_cast<uint8_t>(std::min(s, int{UINT8_MAX}));
  return true;
}

}  // namespace

// Returns the number of planes placed, or -1 when the type cannot be read.
int16_t troop_setup(int16_t index, int16_t type, int16_t count) {
  if (type == 0) return -1;
  if (index < 0 || index >= TROOP_COUNT || type < 1 || type > PLANE_TYPES) return -1;
  plane_rec p;
  if (plane_rec_read(type, p) != 0) return -1;
  if (p.planes == 0) return -1;  // a blank record is no aircraft type

  // A working copy is written back only at the end, so any failure above leaves the table entry
  // untouched and fields not set here keep their values.
  troop_rec t = troop_table[index];
  if (count < 0) count = 0;
  // Clamped to 0..p.planes: asking for 12 of a type of 8 gives 8.
  count = std::min<int16_t>(count, p.planes);
  t.planes = static_cast<uint8_t>(count);
  t.planes_max = p.planes;
  t.hp_max = p.hp;

  t.icon = p.icon;
  t.class_flags = p.class_flags;
  t.roles = p.roles;
  t.fuel_x10 = p.fuel_flags;
  t.radar = p.radar;
  t.accident = p.accident;
  std::memcpy(t.type_name, p.name, sizeof(t.type_name));
  std::memcpy(t.label, p.label, sizeof(t.label));
  t.type = static_cast<uint8_t>(type);
  t.alt = ALT_NONE;
  t.x = t.y = -1;
  t.prev_x = t.prev_y = t.prev2_x = t.prev2_y = COORD_NONE;
  t.target_kind = KIND_NONE;
  t.target_a = t.target_b = REF_NONE;
  t.dest_kind = KIND_NONE;
  t.dest_a = t.dest_b = REF_NONE;
  mission_set(t, mission_kind::rest);
  t.order = 0;

  // A speed of 0 leaves that pair of fields as they were.
  speed_convert(p.speed_cruise, opt_block.era, t.ticks_cruise, t.speed_cruise);
  speed_convert(p.speed_full, opt_block.era, t.ticks_full, t.speed_full);

  t.fuel_cruise = p.fuel_cruise;
  t.fuel_full = p.fuel_full;
  std::memcpy(t.climb, p.climb, sizeof(t.climb));
  t.fuel = t.fuel_max = p.fuel;

  std::memset(t.route, ROUTE_FREE, sizeof(t.route));
  std::memset(t.hp, 0, sizeof(t.hp));
  // Only the planes present start at full strength; the other slots stay 0.
  for (int i = 0; i < count; ++i) t.hp[i] = t.hp_max;

  for (int m = 0; m < PLANE_MOUNTS; ++m) {
    const plane_weapon_rec& w = p.weapons[m];
    t.wrange[m] = w.range;
    t.walt[m] = 0;
    // Bit k is set for each nonzero hit[k]; hit {5,0,3,0} gives 0b0101.
    if (w.weapon != 0 && (w.attack_use != 0 || w.hit[0] != 0))
      for (int k = 0; k < 4; ++k)
        if (w.hit[k] != 0) t.walt[m] |= static_cast<uint8_t>(1 << k);
  }

  // The first loadout is the starting load. Only loaded mounts add to alt_mask, while max_range
  // counts every mount.
  const loadout_rec& l = p.loadouts[0];
  int sum = 0;
  t.alt_mask = 0;
  t.max_range = 0;
  for (int m = 0; m < PLANE_MOUNTS; ++m) {
    t.ammo[m] = l.count[m];
    sum += l.count[m];
    if (l.count[m] != 0) t.alt_mask |= t.walt[m];
    t.max_range = std::max(t.max_range, t.wrange[m]);
    int id = p.weapons[m].weapon & WEAPON_ID_MASK;
    t.wclass[m] = id != 0 ? weapon_table[id - 1].wclass : 0;  // id checked by the reader
  }
  t.ammo_total = static_cast<uint16_t>(sum);
  t.tank_max = t.tank_fuel = l.tank;
  t.tank_delay = l.tank_delay;
  t.range = troop_range(t);
  troop_table[index] = t;
  return count;
}

// How many cruise burns the main and drop-tank fuel cover together: 300 plus 100 at 20 gives 20. A
// cruise burn of 0 gives 0 instead of dividing.
uint16_t troop_range(const troop_rec& t) {
  if (t.fuel_cruise == 0) return 0;
  return static_cast<uint16_t>(std::min((t.fuel + t.tank_fuel) / t.fuel_cruise, 65535));
}

}  // namespace vk
