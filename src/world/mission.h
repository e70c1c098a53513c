// Mission decisions of a flying troop (all on cur_troop): where it goes next, when it turns back,
// what happens on arrival, and how it lands or crashes. Results: 0 done or chosen, -1 not done
// or none.
#pragma once
#include <cstdint>

#include "world/way_home.h"

namespace vk {

int troop_dest_choose();
int mission_check();
int escort_target_check();
int defence_time_check();
int weapons_check();
// Results of move_point_end.
enum arrival_result : int {
  ARRIVAL_DONE = 0,   // the arrival was handled and a new destination is needed
  ARRIVAL_KEEP = -1,  // the troop keeps its destination (also while the step is not over)
};
// Step routine: the troop is on its destination hex.
arrival_result move_point_end();
int dest_band();
int dest_band_change();
void dest_clear();
void mission_abort();
// Step routine: the escorts of the enemy destination troop fight first.
void escort_check();
// Step routine: the troop is lost.
void crash();
void troop_land();
int airport_find_free();
int bomb_target_retarget();
// Step routines: ground fire from the base or the building under the troop.
void base_fire_check();
void town_fire_check(int code);
// Index of the building at (x, y), or -1.
int town_at(int x, int y);

}  // namespace vk
