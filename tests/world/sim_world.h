// A small two-sided world built directly in the tables, for the simulation and combat tests:
// each side has an airport, a city and a factory; side 2 has a gun position and a missile site.
// Aircraft types go into the type cache, so no data file is needed. The runner drives game_loop
// through the step stack the way the real-time shell does.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "world/world.h"

namespace sim {

// Building indices and hexes of the standard map.
struct Map {
  int airport[3];  // by side 1, 2
  int city[3];
  int factory[3];
  int gun = -1;      // side 2's gun position (base index)
  int missile = -1;  // side 2's missile site (base index)
};

// Aircraft types of the standard map.
enum : int { TYPE_BOMBER = 1, TYPE_FIGHTER = 2 };

// Clears every table and option, sets the clock to the given time of the first day and builds the
// standard map. Player side 1; sides 1 and 2 are not allied.
Map world_build(int hour = 6, int minute = 0);

// Adds a building; fills terrain_map with its code. Returns its index.
int town_add(uint8_t code, int x, int y, uint8_t strength = 100);
// Adds a base of `side` at (x, y) with mount 1 of weapon kind `wkind`.
int base_add(int side, int x, int y, uint8_t wkind, uint8_t range, uint8_t ammo, uint8_t hit_all);
// Puts an aircraft type into the type cache (the era's cache must already be current).
void plane_type_put(int type, const vk::plane_rec& p);
vk::plane_rec bomber_type();
vk::plane_rec fighter_type();
// A grounded troop of `count` aircraft of `type` at airport `port`, in troop slot `index`; it
// takes the airport's first free slot.
vk::troop_rec& troop_add(int index, int side, int type, int count, int port);

// Puts troop t in the air at (x, y) in band alt, on a leg from there to the map point (dx, dy)
// in `phase`, due to step in the next tick.
void troop_airborne(vk::troop_rec& t, int x, int y, int alt, int dx, int dy, uint8_t phase);
// Gives troop t a bombing mission against building `town`, taking off at hour:minute.
void bombing_order(vk::troop_rec& t, int town, int hour, int minute);

// Elapsed ticks since 00:00 of day 0.
long clock_ticks();

struct RunResult {
  long ticks = 0;         // ticks completed
  int stops = 0;          // times game_loop ended its step (stop interval, break, handover)
  int frames = 0;         // game_loop calls
  bool handover = false;  // the loop asked for the planning phase
};
// Runs game_loop until `ticks` more ticks have passed or the planning phase is asked for. A step
// that ends is started again, as the real-time shell's GO would, unless stop_at_end is set. After
// every finished tick on_tick is called.
RunResult run_ticks(long ticks, const std::function<void()>& on_tick = {},
                    bool stop_at_end = false);

// The invariants that hold after every tick; each failure is one line naming the object.
std::vector<std::string> invariants_check();

}  // namespace sim
