// The tables of the tile map: drawing classes and join bits of the terrain codes, the marker
// colours of the sides and the neighbour offsets of the hex grid.
#include "mapview/tile_map.h"
#include "world/world.h"

namespace vk {

// 3, 14, 15, 22, 23 join green (5); 4 shallow water (3); 5, 6 water with shores (4); 10 and 18
// hills (1, 6); 12 and 20 mountains (2, 7).
const uint8_t terrain_draw_class[64] = {0, 0, 0, 5, 3, 4, 4, 0, 0, 0, 1, 0,
                                        2, 0, 5, 5, 0, 0, 6, 0, 7, 0, 5, 5};

// 0x01 and 0x08 the neighbours classes 4 and 5 join to, 0x02 bridge (water), 0x04 building,
// 0x10 hills, 0x20 mountains.
const uint8_t terrain_kind_bits[64] = {
    0x02, 0x09, 0x09, 0x01, 0x0A, 0x0A, 0x0A, 0x02, 0x09, 0x09, 0x10, 0x10, 0x20, 0x20, 0x01, 0x01,
    0x01, 0x01, 0x10, 0x10, 0x20, 0x20, 0x01, 0x01, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x06,
    0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x06, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x06,
    0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x06, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x06};

// 0 a radar contact, 1-4 the sides, 5 troops of two sides.
const uint8_t marker_colours[8] = {15, 9, 10, 12, 14, 13, 15, 15};

const int16_t neighbour_offsets[2][6] = {{-1, -65, -64, 1, 64, 63}, {-1, -64, -63, 1, 65, 64}};

uint8_t terrain_at(int x, int y) {
  return hex_on_map(x, y) ? terrain_map[map_index(x, y)] : 0;
}

uint8_t flags_at(int x, int y) {
  return hex_on_map(x, y) ? hex_flags[map_index(x, y)] : 0;
}

}  // namespace vk
