// The computer player's planning: standing orders renewed for every troop, then missions for
// the idle troops of every computer side and fire orders for every missile site.
#pragma once
#include <cstdint>

#include "world/plane.h"
#include "world/town.h"

namespace vk {

// Remaining value of each enemy building for the raids of the side being planned.
extern int16_t target_value[TOWN_COUNT];

void standing_orders_renew();
void cpu_plan();

// On cur_troop: a bombing or attack mission whose target is gone becomes rest, and a troop at
// rest loses its order, target and route. 0 when it is left at rest, -1 when the mission stands.
int mission_validate();

// The radius (hexes there and back) the planner gives a type on a mission of those roles:
// two fifths of its fuel and the drop tank of its first loadout for them, at cruise. The data
// kit's reach check measures the kit's maps with the same figure.
int loadout_radius_of(const plane_rec& type, int role_bits);

}  // namespace vk
