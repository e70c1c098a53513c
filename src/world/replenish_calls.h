// Replenishment routines of the troop screens that the half-day upkeep uses.
#pragma once

namespace vk {

// Re-forms troop_table[index] from the reserve of its own type: 0 done, -1 no reserve.
int troop_reform(int index);
// Stations the troop at the nearest airport of its side with a free slot: 0 done, -1 none.
int troop_airport_assign(int index);

}  // namespace vk
