/*
 * Builds small test worlds piece by piece into the engine's tables. world_reset has to come first:
 * it clears the world and step stack, loads the hex tables and puts four types, ids 1 to 4, into
 * cache slots 0 to 3 and the plane list. side, building, troop and base then fill single records
 * by index; troop reads its type straight from the cache slot world_reset filled.
 */
#include "small_world.h"

#include <cstdio>
#include <cstring>

#include "engine/utility.h"
#include "harness/hex_tables.h"
#include "world/hex.h"
#include "world/plane_summary.h"
#include "world/world_seam.h"

namespace smallworld {

namespace {

// Every type shares the same speeds, fuel, hit points, cost and weapons; only name, roles, class
// flags and aircraft count differ. Its one loadout serves exactly the type's roles.
vk::plane_rec type_make(const char* name, uint8_t roles, uint8_t flags, uint8_t planes) {
  vk::plane_rec p{};
  std::strncpy(p.name, name, sizeof(p.name));
  p.planes = planes;
  p.class_flags = flags;
  p.roles = roles;
  p.nation = 1;
  p.speed_cruise = 300;
  p.speed_full = 450;
  p.fuel_cruise = 10;
  p.fuel_full = 20;
  p.climb[0] = 3;
  p.climb[1] = 4;
  p.climb[2] = 5;
  p.hp = 250;
  p.fuel = 400;
  p.cost = 100;
  // One gun for air fighting and one bomb load for the ground.
  p.weapons[0] = {1, {0, 40, 40, 30}, 5, 10, 1, 0, 0};
  p.weapons[1] = {2, {60, 0, 0, 0}, 20, 2, 0, 0, 0};
  p.loadouts[0] = {roles, {10, 2, 0, 0}, 0, 0};
  return p;
}

}  // namespace

void world_reset() {
  vk::world_tables_clear();
  vk::step_reset();
  harness::hex_tables_build();
  vk::opt_block = vk::opt_rec{};
  vk::opt_block.player_side = 1;
  vk::player_ally = 0;
  vk::rand_seed = 0;
  std::memset(vk::plane_list, 0, sizeof(vk::plane_list));
  vk::map_hdr.hour = 6;
  vk::map_hdr.period = 30;

  // The first load settles the cache on the era; the types are then put in it by hand.
  vk::plane_load(0, FIGHTER);
  const vk::plane_rec types[4] = {
      type_make("fighter", vk::ROLE_INTERCEPT | vk::ROLE_ESCORT | vk::ROLE_DEFEND, 0, 12),
      type_make("bomber", vk::ROLE_BOMB, 0, 9),
      type_make("attacker", vk::ROLE_LOW_BOMB | vk::ROLE_FEINT, 0, 9),
      type_make("night", vk::ROLE_INTERCEPT | vk::ROLE_DEFEND, vk::PLANE_NIGHT, 6),
  };
  for (int i = 0; i < 4; ++i) {
    vk::plane_cache[i] = types[i];
    // Slot i holds id i + 1, so the enum values FIGHTER..NIGHT_FIGHTER index the cache as type -
    // 1.
    vk::plane_cache_id[i] = static_cast<uint8_t>(i + 1);
    vk::plane_list_rec& l = vk::plane_list[i];
    l.planes = types[i].planes;
    l.roles = types[i].roles;
    l.cost = types[i].cost;
    l.nation = 1;
  }
}

vk::side_rec& side(int s, int control, int ally) {
  vk::side_rec& r = vk::side_table[s - 1];
  std::snprintf(r.name, sizeof(r.name), "side%d", s);
  r.nation = static_cast<uint8_t>(s);
  r.control = static_cast<uint8_t>(control);
  r.ally = static_cast<uint8_t>(ally);
  r.fuel = 100000;
  // Side 1 owns troop slots 0..39 and side 2 owns slots 40..79.
  r.troop_first = static_cast<uint8_t>(40 * (s - 1));
  r.troop_max = 40;
  return r;
}

vk::town_rec& building(int i, int s, int kind, int x, int y) {
  vk::town_rec& b = vk::town_table[i];
  // Neutral buildings use 24 + kind; owned ones use 24 + 8 × side + kind, so a side-2 building of
  // kind 3 gets code 43.
  b.code = static_cast<uint8_t>((s == 0 ? 24 : 8 * s + 24) + kind);
  b.owner = static_cast<uint8_t>(s);
  b.x = static_cast<uint8_t>(x);
  b.y = static_cast<uint8_t>(y);
  b.strength = vk::town_strength_max[kind];
  vk::terrain_map[vk::map_index(x, y)] = b.code;
  return b;
}

vk::troop_rec& troop(int i, int s, int type, int airport) {
  vk::troop_rec& t = vk::troop_table[i];
  // This reads the cache slot directly without loading, so only types 1..4 set up by world_reset
  // are valid.
  const vk::plane_rec& p = vk::plane_cache[type - 1];
  t = vk::troop_rec{};
  t.side = static_cast<int8_t>(s);
  t.type = static_cast<uint8_t>(type);
  t.planes = t.planes_max = p.planes;
  t.hp_max = p.hp;
  for (int k = 0; k < t.planes; ++k) t.hp[k] = p.hp;
  t.roles = p.roles;
  t.class_flags = p.class_flags;
  // Ticks per hex is fixed here rather than derived from the type's speed.
  t.ticks_cruise = 6;
  t.fuel_cruise = p.fuel_cruise;
  t.fuel = t.fuel_max = p.fuel;
  // Range is fuel over cruise burn: 400 / 10 = 40 for every type of world_reset.
  t.range = p.fuel / p.fuel_cruise;
  std::memcpy(t.climb, p.climb, 3);
  t.x = t.y = -1;
  t.airport = static_cast<int16_t>(airport);
  t.target_kind = t.target_a = t.target_b = 255;
  t.plan_kind = t.plan_a = t.plan_b = 255;
  std::memset(t.route, 255, sizeof(t.route));
  t.take_off_hour = 6;
  // A negative airport leaves the troop unstationed; otherwise it takes the first empty slot as
  // index + 1.
  if (airport >= 0)
    for (uint8_t& slot : vk::town_table[airport].slots)
      if (slot == 0) {
        slot = static_cast<uint8_t>(i + 1);
        break;
      }
  return t;
}

vk::base_rec& base(int i, int s, int bclass, int x, int y) {
  vk::base_rec& b = vk::base_table[i];
  b.side = static_cast<uint8_t>(s);
  b.count = 4;
  b.bclass = static_cast<uint8_t>(bclass);
  // Class 1 takes icon 21, class 2 icon 20, and any other class icon 22.
  b.icon = static_cast<uint8_t>(bclass == 1 ? 21 : bclass == 2 ? 20 : 22);
  b.alt = vk::ALT_GROUND;
  b.x = static_cast<int8_t>(x);
  b.y = static_cast<int8_t>(y);
  b.hp_each = 10;
  // Total hit points equal count × hp_each: 4 × 10.
  b.hp = 40;
  return b;
}

}  // namespace smallworld
