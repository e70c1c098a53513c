// The tile map: each hex a picture cell composed in the engine's tile cache from a terrain cell
// with its joins, road and railway pieces, the hex frame, cloud and mark layers and the marker
// of the object on it, at whole-map scale (8 x 6 cells) or detail scale (16 x 12). Marked hexes
// are kept in two blink lists that blink_update redraws in turn.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/screen_numbers.h"  // the blink kinds, blink_mode
#include "world/town.h"

namespace vk {

constexpr int BLINK_LIST_SIZE = 4096;
constexpr int BLINK_RELOAD = 16;  // countdown ticks of one blink phase (640 ms)

#pragma pack(push, 1)
struct blink_rec {
  int16_t kind;  // blink_mode; 0 free
  int16_t x, y;  // pixels on the page
  int16_t hex;   // index of the hex
};
#pragma pack(pop)
static_assert(sizeof(blink_rec) == 8);
static_assert(offsetof(blink_rec, kind) == 0);
static_assert(offsetof(blink_rec, x) == 2);
static_assert(offsetof(blink_rec, y) == 4);
static_assert(offsetof(blink_rec, hex) == 6);

extern blink_rec blink_lists[2][BLINK_LIST_SIZE];  // 0 whole-map cells, 1 detail cells
extern int16_t blink_count[2];
extern int16_t blink_hex_marked;  // set while the hex being drawn carries HEX_MARK

// Tables of the renderers (by terrain code 0-63).
extern const uint8_t terrain_draw_class[64];  // detail drawing class; 0 plain cell
extern const uint8_t terrain_kind_bits[64];   // join bits
extern const uint8_t marker_colours[8];       // by the side in a marker
// Index offsets of the six neighbours W, NW, NE, E, SE, SW on even [0] and odd [1] rows.
extern const int16_t neighbour_offsets[2][6];

// The terrain byte and the flag byte of a hex; a hex off the grid reads as 0.
// Inline: the renderers read them several times for every hex they draw.
inline uint8_t terrain_at(int x, int y) {
  return hex_on_map(x, y) ? terrain_map[map_index(x, y)] : 0;
}
inline uint8_t flags_at(int x, int y) {
  return hex_on_map(x, y) ? hex_flags[map_index(x, y)] : 0;
}
// Six-bit mask of the neighbours of hex index i (row parity odd) for which test(byte index)
// holds, W as bit 5 ... SW as bit 0; indices off the 4096 cells do not count.
template <typename F>
int neighbour_mask(int i, int odd, F test) {
  int m = 0;
  for (int d = 0; d < 6; ++d) {
    const int n = i + neighbour_offsets[odd][d];
    m = (m << 1) | ((n >= 0 && n < 4096 && test(n)) ? 1 : 0);
  }
  return m;
}

// Areas: ncols x nrows hexes from (hx, hy), the first hex's cell at (col * 8, y).
void tile_area_whole_draw(int col, int y, int hx, int hy, int ncols, int nrows, int flags);
void tile_area_detail_draw(int col, int y, int hx, int hy, int ncols, int nrows, int flags);
void tile_area_sub_draw(int col, int y, int hx, int hy, int ncols, int nrows, int flags);
// One hex (hx, hy) of an area whose first hex (hx0, hy0) is at (col * 8, y).
void tile_hex_whole_draw(int col, int y, int hx0, int hy0, int hx, int hy, int flags);
void tile_hex_detail_draw(int col, int y, int hx0, int hy0, int hx, int hy, int flags);

// The cell of a hex composed into the tile cache (whole-map or detail scale). flags: the map
// options; hex_mask: the hex flag bits to use (the row-end halves leave out some markers).
void tile_cell_whole_compose(int hx, int hy, int flags, int hex_mask);
void tile_cell_detail_compose(int hx, int hy, int flags);
// True when the hex's tile is its terrain cell alone (no joins, pieces, overlays or markers);
// the blink state is then set as composing it would.
bool tile_cell_whole_plain(int hx, int hy, int flags, int hex_mask);
bool tile_cell_detail_plain(int hx, int hy, int flags);

// Blink lists.
void blink_lists_clear();
void blink_detail_clear();
void blink_add(int x, int y, int kind, int list);
void blink_remove(int x, int y, int list);
void blink_update();
// While a cell is being drawn: the hex index that a blink entry records.
extern int16_t blink_hex_index;

}  // namespace vk
