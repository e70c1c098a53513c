// Take-off and the hex-by-hex flight of a troop (both work on cur_troop), with the flight's timing
// and the alarms a flyer raises among the enemy's interceptors and defences.
#pragma once
#include <cstdint>

#include "world/hex.h"

namespace vk {

// Step routine: cur_troop leaves its airport.
void take_off();
// Step routine: cur_troop's one hex step.
void troop_move();
// move_wait from speed, flight state and load.
void troop_move_wait_set();
// speed_mode and the climb or descent for the next hexes.
void troop_speed_alt_set();
// Hexes cur_troop could still fly at full speed after its way home, with 2 hexes to spare.
int home_spare_range();
// A flyer of `side` at band `band` reached (x, y): enemy interceptors standing by within their
// radius go on alert, and enemy bases that can hit it get an automatic fire order against
// (kind, index).
void flyer_alarms_raise(int x, int y, int side, int band, int kind, int index);
// True when side a is an enemy of side s (neither s nor s's ally).
bool side_hostile(int a, int s);
// side_hostile(a, side) for every a, with side's ally looked up once for a whole table.
struct hostile_to_side {
  int side, ally;
  explicit hostile_to_side(int s);
  bool operator()(int a) const { return a != side && a != ally; }
};
// True when a troop's standing order allows it to fly at this time of day.
bool order_fits_time(uint8_t order);
// Hex distance between two hexes given as ints.
inline int hex_dist(int x1, int y1, int x2, int y2) {
  return hex_distance(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                      static_cast<int16_t>(y2));
}
// True when cur_troop belongs to the player.
bool cur_troop_is_player();
// True when a is an index of town_table (a home airport of -1 is none).
bool town_index_valid(int a);
// Band bit of an alt_mask or walt test: 0 for band 0, else 1 << (band - 1).
inline uint8_t band_bit(int band) {
  return band >= 1 && band <= 4 ? static_cast<uint8_t>(1 << (band - 1)) : 0;
}

}  // namespace vk
