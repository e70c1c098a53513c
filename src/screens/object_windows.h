// The pick list of a hex and the information windows of the objects on the map: troops, bases,
// missile salvos, unidentified radar contacts and buildings, with the pending request they leave
// for the calling command bar.
#pragma once
#include <cstdint>

#include "flow/flow_seam.h"
#include "mapview/mapview_seam.h"

namespace vk {

constexpr int PICK_LIST_MAX = 20;

// picked_kind, picked_index, point_menu with its masks PICK_* and its packed result,
// missail_window, town_window and ufo_window are declared with the map clicks' calls
// (mapview/mapview_seam.h).

// return_town (building index + 1 of the airport window a stationed troop was picked from) is
// the game flow's call: flow/flow_seam.h.

// The list point_menu built last: kinds and table indices, and their number.
extern int8_t pick_kinds[PICK_LIST_MAX];
extern uint8_t pick_indices[PICK_LIST_MAX];
extern int16_t pick_count;

// Fills the pick list of hex (hx, hy) for the objects of `mask`; returns its length (0 for a hex
// outside the play area).
int pick_list_build(int hx, int hy, int mask);

// Lets the player pick a hex or an object on the main map, the map still movable (step
// routine): the kind picked or -1; a, b the hex for a point, else -1 and the table index.
int16_t point_sel(int* a, int* b, int mask);

// The information windows beside a troop's and a base's hex, troop_window and base_window, are
// the game flow's calls: flow/flow_seam.h.

}  // namespace vk
