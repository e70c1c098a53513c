// Single cells of the tile panes in place of the whole areas the clock's redraws ask for: a
// moved or changed object changes the cell of its own hex only, and a drift step of the clouds
// only the cells whose cloud came or went.
#include "mapview/cell_redraw.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "mapview/map_view.h"
#include "mapview/tile_map.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

bool redraw_whole_areas = false;

namespace {

constexpr int LIST_WHOLE = 0, LIST_DETAIL = 1;

using area_draw = void (*)(int col, int y, int hx, int hy, int ncols, int nrows, int flags);

// A whole area clears its blink list and lists its marked hexes again, and covers every blink
// picture shown in it; a single cell does neither. The two agree while nothing is listed.
bool blinks_quiet(int list) {
  for (int i = 0; i < blink_count[list]; ++i)
    if (blink_lists[list][i].kind != BLINK_FREE) return false;
  return true;
}

// The whole map's byte tables are looked at eight bytes a step: every drift of the clouds
// compares them all, and every cell of the sub window looks at the window's rows.
constexpr uint64_t EVERY_BYTE = 0x0101010101010101ull;
uint64_t bytes8(const uint8_t* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof(w));
  return w;
}

// Any hex of the columns and rows given (inclusive) carries a mark, which a whole area would list.
// (Hexes off the map carry no flags, so only the part on the map is looked at.)
bool any_marked(int hx0, int hy0, int hx1, int hy1) {
  hx0 = std::max(hx0, 0);
  hy0 = std::max(hy0, 0);
  hx1 = std::min(hx1, MAP_W - 1);
  hy1 = std::min(hy1, MAP_H - 1);
  for (int y = hy0; y <= hy1; ++y) {
    const uint8_t* row = hex_flags + map_index(0, y);
    int x = hx0;
    for (; x + 8 <= hx1 + 1; x += 8)
      if (bytes8(row + x) & (EVERY_BYTE * HEX_MARK)) return true;
    for (; x <= hx1; ++x)
      if (row[x] & HEX_MARK) return true;
  }
  return false;
}

// The cell of hex (hx, hy) in a detail-scale area of ncols x nrows hexes from (hx0, hy0) whose
// first hex is at column col0 and y0, or the half cell at a row's end; nothing when the hex has
// no cell there. A 1 x 1 area of the area's drawing routine puts the hex together with the half
// of its neighbour at the open end of the row, and both are the very pixels the whole area puts
// there (a half cell is a half of the same composed cell).
void detail_cell_draw(area_draw area, int col0, int y0, int hx0, int hy0, int ncols, int nrows,
                      int hx, int hy) {
  const int r = hy - hy0;
  if (r < 0 || r >= nrows) return;
  const bool odd = hy & 1;
  const int first = odd ? hx0 - 1 : hx0, last = odd ? hx0 + ncols - 1 : hx0 + ncols;
  if (hx < first || hx > last) return;
  const int a = hx < hx0 ? hx0 : hx >= hx0 + ncols ? hx0 + ncols - 1 : hx;
  area(col0 + 2 * (a - hx0), y0 + 12 * r, a, hy, 1, 1, opt_block.map_options);
}

void sub_cell_draw(int hx, int hy) {
  const int hx0 = view_origin_x + 2, hy0 = view_origin_y + 2;
  // Most hexes a drift changes lie outside the small window and its half cells.
  if (hy < hy0 || hy >= hy0 + SUB_ROWS || hx < hx0 - 1 || hx > hx0 + SUB_COLS) return;
  detail_cell_draw(tile_area_sub_draw, 0, SUB_PANE_Y1, hx0, hy0, SUB_COLS, SUB_ROWS, hx, hy);
}

// The cell of a hex on the whole-map tile pane, or the half cell at a row's end. The halves
// there leave out the troop and salvo markers, so they come from a 1 x 1 area at the row's end.
void main_whole_cell_draw(int hx, int hy) {
  if (hy < PLAY_MIN || hy > PLAY_MAX) return;
  const int y = MAIN_PANE_Y1 + 6 * (hy - PLAY_MIN), flags = opt_block.map_options;
  if (hx >= PLAY_MIN && hx <= PLAY_MAX)
    tile_hex_whole_draw(MAIN_PANE_COL, MAIN_PANE_Y1, PLAY_MIN, PLAY_MIN, hx, hy, flags);
  else if (hx == PLAY_MIN - 1 && (hy & 1))
    tile_area_whole_draw(MAIN_PANE_COL, y, PLAY_MIN, hy, 1, 1, flags);
  else if (hx == PLAY_MAX + 1 && !(hy & 1))
    tile_area_whole_draw(MAIN_PANE_COL + PLAY_MAX - PLAY_MIN, y, PLAY_MAX, hy, 1, 1, flags);
}

// The sub window's hexes, the half cells at its rows' ends included, carry no mark.
bool sub_window_unmarked() {
  const int ox = view_origin_x, oy = view_origin_y;
  return !any_marked(ox + 1, oy + 2, ox + 2 + SUB_COLS, oy + 1 + SUB_ROWS);
}

// The cloud bit of every hex as the last refresh of the clouds left the panes.
uint8_t clouds_drawn[MAP_CELLS];
bool clouds_drawn_known = false;

// A drift step moves every hex's cloud one hex index back, the last hex's from the first. The
// cells alone stand for the whole panes only when the clouds now are the ones last drawn moved
// by that one step: not after a step the panes did not follow, nor on another map.
bool clouds_one_step_on() {
  if (!clouds_drawn_known) return false;
  uint64_t differ = 0;
  int i = 0;
  for (; i + 8 < MAP_CELLS; i += 8)
    differ |= (bytes8(hex_flags + i) & (EVERY_BYTE * HEX_CLOUD)) ^ bytes8(clouds_drawn + i + 1);
  for (; i + 1 < MAP_CELLS; ++i) differ |= (hex_flags[i] & HEX_CLOUD) ^ clouds_drawn[i + 1];
  differ |= (hex_flags[MAP_CELLS - 1] & HEX_CLOUD) ^ clouds_drawn[0];
  return differ == 0;
}

// Any hex of the map carries a mark.
bool map_marked() {
  uint64_t any = 0;
  for (int i = 0; i < MAP_CELLS; i += 8) any |= bytes8(hex_flags + i);
  return (any & (EVERY_BYTE * HEX_MARK)) != 0;
}

// Of the eight hexes from i (a multiple of 8), the clouds that came or went since the clouds
// were last drawn: the cloud bit set in the byte of each such hex, nothing else.
uint64_t clouds_changed8(int i) {
  return (bytes8(hex_flags + i) & (EVERY_BYTE * HEX_CLOUD)) ^ bytes8(clouds_drawn + i);
}

// The cells of a hex whose cloud came or went, in every pane of tiles in view of the whole-map
// scale.
void cloud_cell_draw(int hx, int hy, bool line) {
  if (!line) main_whole_cell_draw(hx, hy);
  sub_cell_draw(hx, hy);
}

void clouds_drawn_take() {
  for (int i = 0; i < MAP_CELLS; ++i) clouds_drawn[i] = hex_flags[i] & HEX_CLOUD;
  clouds_drawn_known = true;
}

// One cell can stand for the whole sub window.
bool sub_cells_stand() {
  return !redraw_whole_areas && !detail_scale() && blinks_quiet(LIST_DETAIL) &&
         sub_window_unmarked();
}

}  // namespace

bool sub_window_cell_draw(int hx, int hy) {
  if (!sub_cells_stand()) return false;
  blink_detail_clear();  // as the whole window leaves it: nothing to blink
  sub_cell_draw(hx, hy);
  return true;
}

bool sub_window_move_draw(int old_x, int old_y, int new_x, int new_y) {
  if (!sub_cells_stand()) return false;
  blink_detail_clear();
  sub_cell_draw(old_x, old_y);
  // Drawing marks nothing and lists nothing to blink: the second cell may stand as the first.
  sub_cell_draw(new_x, new_y);
  return true;
}

void clouds_drawn_note() {
  if (map_screen_ready()) clouds_drawn_take();
}

bool cloud_cells_draw() {
  const bool line = opt_block.view_flags & VIEW_LINE_MAP;
  const bool one_step = clouds_one_step_on();
  // The detail scale's panes are drawn whole: its main pane's cells, put one by one after a
  // drift, were found to leave other pixels than the whole pane does.
  if (redraw_whole_areas || detail_scale() || !one_step || !blinks_quiet(LIST_WHOLE) ||
      !blinks_quiet(LIST_DETAIL) || map_marked()) {
    clouds_drawn_take();  // the caller draws the whole panes
    return false;
  }
  // The whole areas leave the lists they draw empty, there being nothing marked.
  if (!line) blink_lists_clear();
  blink_detail_clear();
  static_assert(MAP_CELLS % 8 == 0);
  for (int i0 = 0; i0 < MAP_CELLS; i0 += 8) {
    // Drawing changes no hex's flags: the eight hexes' changes are taken at once, and the hexes
    // among them whose cloud changed are visited in their order.
    for (uint64_t changed = clouds_changed8(i0); changed; changed &= changed - 1) {
      const int i = i0 + std::countr_zero(changed) / 8;
      cloud_cell_draw(i % MAP_W, i / MAP_W, line);
    }
  }
  clouds_drawn_take();
  return true;
}

}  // namespace vk
