/*
 * Builds a fixed two-sided test world straight into the engine's global tables, then drives
 * game_loop frame by frame. world_build must run first: it clears the tables, fills the weapon
 * classes and the type cache, places the buildings and bases, and resets the step stack and loop
 * state. troop_add reads the weapon classes and cached types that world_build filled.
 * troop_airborne and bombing_order then adjust a troop in place. run_ticks and clock_ticks measure
 * progress in clock ticks, which change only when game_loop advances the map clock.
 */
#include "sim_world.h"

#include <cstdio>
#include <cstring>

#include "engine/input.h"
#include "engine/step.h"
#include "flow/mode_loop.h"
#include "world/game_loop.h"
#include "world/hex.h"
#include "world/world_invariants.h"
#include "world/world_seam.h"

namespace sim {

using namespace vk;

namespace {

// Next free slot of town_table; world_build sets it back to 0, so buildings are numbered from 0 in
// the order they are added.
int town_count = 0;

}  // namespace

int town_add(uint8_t code, int x, int y, uint8_t strength) {
  int i = town_count++;
  town_rec& t = town_table[i];
  std::memset(&t, 0, sizeof(t));
  t.code = code;
  t.owner = static_cast<uint8_t>(town_code_owner(code));
  t.x = static_cast<uint8_t>(x);
  t.y = static_cast<uint8_t>(y);
  t.strength = strength;
  // The building's hex takes its code as terrain, so the hex itself marks the building.
  terrain_map[map_index(x, y)] = code;
  return i;
}

int base_add(int side, int x, int y, uint8_t wkind, uint8_t range, uint8_t ammo, uint8_t hit_all) {
  for (int i = 0; i < BASE_COUNT; ++i) {
    base_rec& b = base_table[i];
    // A slot whose side is 0 counts as free; when all BASE_COUNT slots are taken, the function
    // returns -1.
    if (b.side != 0) continue;
    std::memset(&b, 0, sizeof(b));
    b.side = static_cast<uint8_t>(side);
    b.count = 4;
    b.alt = ALT_GROUND;
    b.x = static_cast<int8_t>(x);
    b.y = static_cast<int8_t>(y);
    // Type 5 is the one world_build makes current as base_type_cur_id, so no base-type lookup is
    // needed.
    b.type = 5;
    b.order_kind = KIND_NONE;
    b.order_a = b.order_b = 255;
    b.mounts[1].wkind = wkind;
    b.mounts[1].range = range;
    b.mounts[1].ammo = ammo;
    b.mounts[1].power = 30;
    for (uint8_t& h : b.mounts[1].hit) h = hit_all;
    hex_flags[map_index(x, y)] |= HEX_BASE;
    return i;
  }
  return -1;
}

void plane_type_put(int type, const plane_rec& p) {
  for (int i = 0; i < PLANE_CACHE; ++i) {
    // The first slot that already holds this type or is empty (id 0) takes it. When the cache is
    // full and lacks the type, the call does nothing.
    if (plane_cache_id[i] == type || plane_cache_id[i] == 0) {
      plane_cache[i] = p;
      plane_cache_id[i] = static_cast<uint8_t>(type);
      return;
    }
  }
}

plane_rec bomber_type() {
  plane_rec p{};
  std::strcpy(p.name, "Bomber");
  p.planes = 6;
  p.nation = 1;
  p.roles = ROLE_BOMB | ROLE_HIGH_BOMB;
  // With 3600 / speed as ticks per hex, this gives 12 ticks at cruise and 9 at full speed.
  p.speed_cruise = 300;
  p.speed_full = 400;
  p.fuel_cruise = 10;
  p.fuel_full = 15;
  p.climb[0] = 1;
  p.climb[1] = 2;
  p.climb[2] = 3;
  p.hp = 40;
  p.fuel = 400;
  p.weapons[0] = {1, {80, 0, 0, 0}, 50, 1, 0, 0, 0};  // bombs
  p.loadouts[0] = {ROLE_BOMB | ROLE_HIGH_BOMB, {4, 0, 0, 0}, 0, 0};
  return p;
}

plane_rec fighter_type() {
  plane_rec p{};
  std::strcpy(p.name, "Fighter");
  p.planes = 4;
  p.nation = 2;
  p.roles = ROLE_INTERCEPT | ROLE_DEFEND | ROLE_ESCORT | ROLE_PATROL;
  p.speed_cruise = 500;
  p.speed_full = 700;
  p.fuel_cruise = 8;
  p.fuel_full = 12;
  p.climb[0] = 1;
  p.climb[1] = 1;
  p.climb[2] = 1;
  p.hp = 20;
  p.fuel = 300;
  p.weapons[0] = {2, {0, 60, 60, 60}, 10, 4, 1, 0, 0};  // guns
  p.weapons[1] = {3, {0, 70, 70, 70}, 40, 1, 6, 0, 0};  // air-to-air missiles
  p.loadouts[0] = {ROLE_INTERCEPT | ROLE_DEFEND | ROLE_ESCORT | ROLE_PATROL, {8, 2, 0, 0}, 0, 0};
  return p;
}

troop_rec& troop_add(int index, int side, int type, int count, int port) {
  // Slot 0 of plane_slot is overwritten with the type's record, and the fields below are read from
  // it.
  plane_load(0, type);
  const plane_rec& p = plane_slot[0];
  troop_rec& t = troop_table[index];
  std::memset(&t, 0, sizeof(t));
  t.side = static_cast<int8_t>(side);
  t.type = static_cast<uint8_t>(type);
  t.planes = static_cast<uint8_t>(count);
  t.planes_max = static_cast<uint8_t>(count);
  t.hp_max = p.hp;
  for (int i = 0; i < count; ++i) t.hp[i] = p.hp;
  t.roles = p.roles;
  t.x = t.y = -1;
  t.airport = static_cast<int16_t>(port);
  t.fuel_max = p.fuel;
  t.fuel = p.fuel;
  t.fuel_cruise = p.fuel_cruise;
  t.fuel_full = p.fuel_full;
  t.ticks_cruise = static_cast<uint8_t>(3600 / p.speed_cruise);  // 12 or 7 ticks a hex
  t.ticks_full = static_cast<uint8_t>(3600 / p.speed_full);
  for (int i = 0; i < 3; ++i) t.climb[i] = p.climb[i];
  for (int m = 0; m < TROOP_MOUNTS; ++m) {
    const plane_weapon_rec& w = p.weapons[m];
    t.wclass[m] =
        (w.weapon & WEAPON_ID_MASK) != 0 ? weapon_table[(w.weapon & WEAPON_ID_MASK) - 1].wclass : 0;
    t.wrange[m] = w.range;
    uint8_t walt = 0;
    for (int b = 0; b < 4; ++b)
      if (w.hit[b]) walt = static_cast<uint8_t>(walt | (1 << b));
    t.walt[m] = walt;
    t.ammo[m] = p.loadouts[0].count[m];
    t.ammo_total = static_cast<uint16_t>(t.ammo_total + t.ammo[m]);
    // Only mounts loaded with ammo widen the bands the troop can attack.
    if (t.ammo[m]) t.alt_mask = static_cast<uint8_t>(t.alt_mask | walt);
    if (w.range > t.max_range) t.max_range = w.range;
  }
  t.range = troop_range(t);
  t.take_off_hour = t.take_off_min = 255;
  t.prev_x = t.prev_y = t.prev2_x = t.prev2_y = 255;
  // 255 marks each target, destination, plan and route field as unset.
  t.target_kind = t.target_a = t.target_b = 255;
  t.dest_kind = t.dest_a = t.dest_b = 255;
  t.plan_kind = t.plan_a = t.plan_b = 255;
  t.line_x = t.line_y = 255;
  std::memset(t.route, 255, sizeof(t.route));
  std::snprintf(t.name, sizeof(t.name), "T%d", index);
  for (uint8_t& s : town_table[port].slots) {
    // Slot values are troop index + 1, so 0 means an empty slot; when every slot is full, the
    // troop is not stationed there.
    if (s == 0) {
      s = static_cast<uint8_t>(index + 1);
      break;
    }
  }
  return t;
}

void troop_airborne(troop_rec& t, int x, int y, int alt, int dx, int dy, uint8_t phase) {
  t.alt = static_cast<int8_t>(alt);
  t.x = static_cast<int8_t>(x);
  t.y = static_cast<int8_t>(y);
  t.speed_mode = SPEED_CRUISE;
  t.flight_state = FLIGHT_NORMAL;
  t.phase = phase;
  t.dest_kind = KIND_POINT;
  t.dest_a = static_cast<uint8_t>(dx);
  t.dest_b = static_cast<uint8_t>(dy);
  t.line_x = static_cast<uint8_t>(x);
  t.line_y = static_cast<uint8_t>(y);
  t.move_wait = 1;
  // Only the new hex is flagged, so the troop must not already be on the map elsewhere.
  hex_flags[map_index(x, y)] |= HEX_TROOP;
}

void bombing_order(troop_rec& t, int town, int hour, int minute) {
  mission_set(t, mission_kind::bomb);
  t.target_kind = KIND_TOWN;
  // The town is named by target_b alone; target_a stays at the unset value.
  t.target_a = 255;
  t.target_b = static_cast<uint8_t>(town);
  t.take_off_hour = static_cast<uint8_t>(hour);
  t.take_off_min = static_cast<uint8_t>(minute);
}

Map world_build(int hour, int minute) {
  world_tables_clear();
  std::memset(&opt_block, 0, sizeof(opt_block));
  opt_block.era = 1;
  opt_block.player_side = 1;
  opt_block.map_options = MAP_SEARCH_OFF;
  std::memset(weapon_table, 0, sizeof(weapon_table));
  // Filled before the types are cached so troop_add can resolve each mount's class.
  weapon_table[0].wclass = 1;               // bombs
  weapon_table[1].wclass = 2;               // guns
  weapon_table[2].wclass = WCLASS_MISSILE;  // air-to-air missiles
  // The cache is made current for the era (the file read fails quietly), then filled.
  plane_cache_clear();
  plane_load(0, PLANE_TYPES);
  plane_type_put(TYPE_BOMBER, bomber_type());
  plane_type_put(TYPE_FIGHTER, fighter_type());
  town_count = 0;
  map_hdr.year = 44;
  map_hdr.month = 6;
  map_hdr.day = 1;
  map_hdr.hour = static_cast<uint8_t>(hour);
  map_hdr.minute = static_cast<uint8_t>(minute);
  for (int s = 1; s <= 2; ++s) {
    side_table[s - 1].nation = static_cast<uint8_t>(s);
    side_table[s - 1].control = s == 1 ? 0 : 1;
  }
  Map m;
  // Map arrays are indexed by side number, so entry 0 is unused.
  m.airport[0] = m.city[0] = m.factory[0] = -1;
  // Codes are 24 + 8 × side + kind, the layout small_world's building() uses: 24 + 8 is side 1 and
  // 24 + 16 is side 2.
  m.airport[1] = town_add(24 + 8 + TOWN_AIRPORT, 10, 20);
  m.city[1] = town_add(24 + 8 + TOWN_CITY, 8, 22);
  m.factory[1] = town_add(24 + 8 + TOWN_FACTORY, 12, 22);
  m.airport[2] = town_add(24 + 16 + TOWN_AIRPORT, 30, 20);
  m.city[2] = town_add(24 + 16 + TOWN_CITY, 22, 20);
  m.factory[2] = town_add(24 + 16 + TOWN_FACTORY, 32, 22);
  m.gun = base_add(2, 20, 18, WKIND_AA_GUN, 0, 0, 0);
  m.missile = base_add(2, 24, 24, WKIND_SAM, 6, 4, 60);
  // Every base of the map is of one type, already current: no base-type file is read.
  std::memset(&base_type_cur, 0, sizeof(base_type_cur));
  base_type_cur.mounts[1].reload = 3;
  base_type_cur_id = 5;
  // No button is held unless a test holds one: the loop stops at phase ends while one is.
  mouse_left = mouse_right = 0;
  step_reset();
  loop_resume.step = LOOP_START;
  ui_flags = 0;
  next_mode = 0;
  cur_troop_index = -1;
  return m;
}

long clock_ticks() {
  // Six ticks to the minute: day 0 at 06:00 is 6 × 60 × 6 = 2160, and day 1 at 00:00 is 8640.
  return ((static_cast<long>(map_hdr.day_count) * 24 + map_hdr.hour) * 60 + map_hdr.minute) * 6 +
         map_hdr.tick;
}

RunResult run_ticks(long ticks, const std::function<void()>& on_tick, bool stop_at_end) {
  RunResult r;
  long start = clock_ticks(), last = start;
  // The shell's own level sits below game_loop, as shell_main's does in the game.
  while (r.frames < 200000) {
    step_push();
    game_loop();
    int ended = step_pop();
    ++r.frames;
    long now = clock_ticks();
    // on_tick fires once for each change of the clock, not once per frame.
    if (now != last) {
      last = now;
      r.ticks = now - start;
      if (on_tick) on_tick();
    }
    if (ended) {
      ++r.stops;
      if (next_mode == MODE_SETUP) {
        r.handover = true;
        break;
      }
      // Without stop_at_end, the next iteration simply pushes a fresh step and game_loop starts
      // again.
      if (stop_at_end) break;
    }
    // With ticks of 0 or less, the loop ends after one frame.
    if (r.ticks >= ticks) break;
  }
  return r;
}

std::vector<std::string> invariants_check() {
  return vk::world_invariants_check();
}

}  // namespace sim
