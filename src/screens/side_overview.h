// The side overview: the briefing of the map (title, description, dates, days left, campaign)
// over a table that compares the four sides row by row.
#pragma once
#include <cstdint>

#include "flow/flow_seam.h"

namespace vk {

// Building codes 24-63 as the terrain map holds them now, recounted by building_code_count.
extern int16_t building_code_counts[40];

// The full-screen overview, union_list, is the game flow's call: flow/flow_seam.h.
// One filled cell from x 8 col - 2 to 8 (col + width) + 3, from y to the bottom line.
void union_cell_box(int col, int y, int width, int bottom, int colour);
// The content of table row `row` for side index 0-3 in the cell at (col, y).
void union_cell_draw(int col, int y, int row, int side_index);
// One defeat condition 0-5 of a side: 0 when it applies and its line was drawn, else 0xFFFF.
uint16_t defeat_line_draw(int col, int y, int side_index, int condition);
// The "壊滅" lines of building kinds and of base classes.
void defeat_towns_draw(int col, int y, int mask, int side_index);
void defeat_bases_draw(int col, int y, int mask, int side_index);
void building_code_count();

}  // namespace vk
