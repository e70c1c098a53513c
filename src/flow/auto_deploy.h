// Automatic set-up of a side after a scenario map is loaded: factory production, aircraft
// purchase, the map's initial troops and the placing of ground positions.
#pragma once
#include <cstddef>
#include <cstdint>

#include "flow/game_files.h"

namespace vk {

// deploy_rec, base_spot_rec and their tables are the map file's: flow/game_files.h.

// The last failure of the automatic set-up as its window showed it (empty after a success).
extern char auto_set_message[96];

// Step routines: 0, or -1 when a step failed (its message has been shown).
int16_t unit_auto_set();
int16_t store_unit_auto_set(int16_t side_index);
int16_t troop_auto_set(int16_t side_index);
// Places the side's unplaced positions; the number placed.
int base_auto_place(int side_index);
// 第N航空隊 into the 16-byte name.
void troop_name_make(char* name, int n);

// Marks (HEX_MARK) the hexes where a position of the side may stand.
void base_cells_mark(int side);

}  // namespace vk
