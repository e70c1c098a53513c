// Replenishment and re-organisation of the player's troops from the side's reserve: the UNIT
// menu, its three troop lists, the automatic top-up, the type change and the reserve picker,
// and the re-forming and stationing that the half-day upkeep also uses for the computer.
#pragma once
#include <cstdint>

#include "world/town.h"
#include "world/world_seam.h"

namespace vk {

// The reserve entry of `type` among the first entries of side s (1-4) up to the first type 0;
// nullptr for none or a side out of range.
stock_rec* stock_entry_find(int side, int type);
// planes += n, replaced += n, and every hp among the first planes that is 0 becomes hp_max.
void troop_planes_add(int index, int n);
// HEX_MARK on every airport of the player's side with a free slot, cleared on the full ones;
// the number marked.
int airports_room_mark();
// The player's troops topped up from the reserve at once, without a message.
void troops_top_up();

// fillup_menu, the UNIT pop-up of the planning bar, is declared with the bars' calls
// (flow/flow_seam.h).
// The three troop lists of the UNIT menu (step routines).
void unit_fill_up();
void unit_return_up();
void unit_type_chenge();
// A new type for troop `index` from the reserve (step routine): 0 changed, -1 not.
int16_t plane_cheng(int index);
// Picks one of the player's reserve entries whose type shares a role with `mask` and has
// aircraft (step routine): the entry number 0-23, or -1.
int16_t unit_spare_menu_f(int mask);
// The player's reserve entries up to the first type 0, and whether entry k can be chosen for a
// role mask: it has aircraft, is not in development and its type shares a role with the mask.
int spare_entry_count();
bool spare_entry_choosable(int k, int mask);
// Stations troop `index` in the first free slot of airport `town` of its own side: 0, or -1
// when the building is no airport of the side or has no room.
int troop_airport_take(int index, int town);
// An annihilated troop rebuilt for the type of reserve entry `entry` and filled from the
// reserve: 0 done, -1 not.
int troop_reform_as(int index, int entry);
// The aircraft unit_fill_up offers a troop: the smaller of the reserve and the missing ones.
int fill_up_offer(int index);
// A type change of troop `index` to reserve entry `entry` without the picker: 0 done, -1 when
// the old type has no reserve entry or the new troop could not be built (nothing changes then).
int plane_change_apply(int index, int entry);

}  // namespace vk
