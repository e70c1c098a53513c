// Areas and single hexes of the tile map: row by row with a running cell position, the odd
// rows shifted half a cell, and a half cell of the neighbouring hex at each row's open end.
#include "engine/sprite.h"
#include "mapview/tile_map.h"
#include "world/world.h"

namespace vk {

namespace {

// Hex flags kept on the whole-map half cells: no troop or salvo marker there.
constexpr int HALF_MASK = 0xF4;
constexpr int LIST_WHOLE = 0, LIST_DETAIL = 1;

int cell_of(int hx, int hy) {
  return terrain_at(hx, hy) & 0x3F;
}

int half_of(int kind, int left_kind, int right_kind) {
  return kind == left_kind ? 1 : kind == right_kind ? 2 : 0;
}

// Whole cells of hexes that are their terrain cell alone, side by side in a row and of one
// cell, wait to be put in one go; any other hex puts them first, so that everything goes on in
// the order of the hexes.
struct Run {
  int cell = -1, hx = 0, x = 0, count = 0;
};

void whole_put(int hx, int hy, int x, int y, int flags, int mask, int kind);
void detail_put(int hx, int hy, int x, int y, int flags, int kind);

void run_flush(Run& r, int hy, int y, int flags, bool big) {
  if (r.count == 0) return;
  const int w = big ? 16 : 8;
  const int done = tile_put_cells_plain(r.cell, big, r.x, y, r.count);
  if (big)
    for (int i = 0; i < done; ++i) blink_remove(r.x + w * i, y, LIST_DETAIL);
  // What could not go on in one go is put hex by hex, composed where it must be.
  for (int i = done; i < r.count; ++i) {
    if (big)
      detail_put(r.hx + i, hy, r.x + w * i, y, flags, BLINK_DETAIL);
    else
      whole_put(r.hx + i, hy, r.x + w * i, y, flags, 0xFF, BLINK_WHOLE);
  }
  r.count = 0;
}

// True when the hex joined the run (its blink state set as its put would set it).
bool run_join(Run& r, int hx, int hy, int x, int y, int flags, bool big) {
  const bool plain =
      big ? tile_cell_detail_plain(hx, hy, flags) : tile_cell_whole_plain(hx, hy, flags, 0xFF);
  if (!plain) {
    run_flush(r, hy, y, flags, big);
    return false;
  }
  const int cell = cell_of(hx, hy);
  if (r.count > 0 && (cell != r.cell || x != r.x + (big ? 16 : 8) * r.count))
    run_flush(r, hy, y, flags, big);
  if (r.count == 0) r = Run{cell, hx, x, 0};
  ++r.count;
  return true;
}

void whole_put(int hx, int hy, int x, int y, int flags, int mask, int kind) {
  // A hex of its terrain cell alone goes on without the cache when the cell allows it.
  if (tile_cell_whole_plain(hx, hy, flags, mask) &&
      tile_put_cell_plain(cell_of(hx, hy), false, x, y,
                          half_of(kind, BLINK_WHOLE_LEFT, BLINK_WHOLE_RIGHT)))
    return;
  tile_cell_whole_compose(hx, hy, flags, mask);
  if (kind == BLINK_WHOLE)
    tile_put_cell8(cell_of(hx, hy), x, y);
  else
    tile_put_cell8_half(cell_of(hx, hy), x, y, kind == BLINK_WHOLE_LEFT);
  if (blink_hex_marked) blink_add(x, y, kind, LIST_WHOLE);
}

void detail_put(int hx, int hy, int x, int y, int flags, int kind) {
  if (tile_cell_detail_plain(hx, hy, flags) &&
      tile_put_cell_plain(cell_of(hx, hy), true, x, y,
                          half_of(kind, BLINK_DETAIL_LEFT, BLINK_DETAIL_RIGHT))) {
    blink_remove(x, y, LIST_DETAIL);
    return;
  }
  tile_cell_detail_compose(hx, hy, flags);
  if (kind == BLINK_DETAIL)
    tile_put_cell16(cell_of(hx, hy), x, y);
  else
    tile_put_cell16_half(cell_of(hx, hy), x, y, kind == BLINK_DETAIL_LEFT);
  if (blink_hex_marked)
    blink_add(x, y, kind, LIST_DETAIL);
  else
    blink_remove(x, y, LIST_DETAIL);
}

void detail_area(int x0, int y, int hx, int hy, int ncols, int nrows, int flags) {
  blink_detail_clear();
  for (int r = 0; r < nrows; ++r, y += 12) {
    const int row = hy + r;
    int x = x0;
    if (row & 1) {
      detail_put(hx - 1, row, x, y, flags, BLINK_DETAIL_RIGHT);
      x += 8;
    }
    Run run;
    for (int k = 0; k < ncols; ++k, x += 16)
      if (!run_join(run, hx + k, row, x, y, flags, true))
        detail_put(hx + k, row, x, y, flags, BLINK_DETAIL);
    run_flush(run, row, y, flags, true);
    if (!(row & 1)) detail_put(hx + ncols, row, x, y, flags, BLINK_DETAIL_LEFT);
  }
}

}  // namespace

void tile_area_whole_draw(int col, int y, int hx, int hy, int ncols, int nrows, int flags) {
  blink_lists_clear();
  for (int r = 0; r < nrows; ++r, y += 6) {
    const int row = hy + r;
    int x = col * 8;
    if (row & 1) {
      whole_put(hx - 1, row, x, y, flags, HALF_MASK, BLINK_WHOLE_RIGHT);
      x += 4;
    }
    Run run;
    for (int k = 0; k < ncols; ++k, x += 8)
      if (!run_join(run, hx + k, row, x, y, flags, false))
        whole_put(hx + k, row, x, y, flags, 0xFF, BLINK_WHOLE);
    run_flush(run, row, y, flags, false);
    if (!(row & 1)) whole_put(hx + ncols, row, x, y, flags, HALF_MASK, BLINK_WHOLE_LEFT);
  }
}

void tile_area_detail_draw(int col, int y, int hx, int hy, int ncols, int nrows, int flags) {
  detail_area(col * 8, y, hx, hy, ncols, nrows, flags);
}

void tile_area_sub_draw(int col, int y, int hx, int hy, int ncols, int nrows, int flags) {
  detail_area(col * 8 + 4, y, hx, hy, ncols, nrows, flags);
}

void tile_hex_whole_draw(int col, int y, int hx0, int hy0, int hx, int hy, int flags) {
  if (hx < hx0 || hy < hy0) return;
  const int x = col * 8 + 8 * (hx - hx0) + ((hy & 1) ? 4 : 0), cy = y + 6 * (hy - hy0);
  tile_cell_whole_compose(hx, hy, flags, 0xFF);
  tile_put_cell8(cell_of(hx, hy), x, cy);
  if (blink_hex_marked)
    blink_add(x, cy, BLINK_WHOLE, LIST_WHOLE);
  else
    blink_remove(x, cy, LIST_WHOLE);
}

void tile_hex_detail_draw(int col, int y, int hx0, int hy0, int hx, int hy, int flags) {
  if (hx < hx0 || hy < hy0) return;
  const int x = col * 8 + 16 * (hx - hx0) + ((hy & 1) ? 8 : 0), cy = y + 12 * (hy - hy0);
  detail_put(hx, hy, x, cy, flags, BLINK_DETAIL);
}

}  // namespace vk
