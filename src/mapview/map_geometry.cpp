// Hexes and pixels of the map panes at both scales, re-centring the view and the thumbs of the
// two map scroll bars.
#include "mapview/map_view.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

namespace {

// Pins v into 0..hi; for example clamp(-5, hi) gives 0.
int clamp(int v, int hi) {
  return v < 0 ? 0 : v > hi ? hi : v;
}

// The thumb's visible span depends on the scale: DETAIL_HEXES hexes in detail scale, SUB_COLS in
// whole-map scale.
void hbar_draw() {
  scroll_bar_h_draw(view_origin_x, MAP_SCROLL_TOTAL, detail_scale() ? DETAIL_HEXES : SUB_COLS,
                    map_hscroll_item);
}

void vbar_draw() {
  scroll_bar_v_draw(view_origin_y, MAP_SCROLL_TOTAL, detail_scale() ? DETAIL_HEXES : SUB_ROWS,
                    map_vscroll_item);
}

}  // namespace

// Returns -1 for a hex outside play. In detail scale, a hex outside the view re-centres the view
// once and is checked again.
int16_t hex_to_screen(int hx, int hy, int* x, int* y) {
  if (!hex_in_play(hx, hy)) return -1;
  if (detail_scale()) {
    auto in_view = [&] {
      const int c = hx - view_origin_x - 2, r = hy - view_origin_y - 2;
      return c >= 0 && c < DETAIL_HEXES && r >= 0 && r < DETAIL_HEXES;
    };
    if (!in_view()) {
      view_centre(hx, hy);
      if (!in_view()) return -1;
    }
    // Column and row are counted from hex origin+2, and odd rows sit 8 px right. For example, hx =
    // view_origin_x+2 on an odd row gives x = 160, and hy = view_origin_y+2 gives y = 38.
    const int c = hx - view_origin_x - 2, r = hy - view_origin_y - 2;
    *x = c * 16 + 152 + ((hy & 1) ? 8 : 0);
    *y = r * 12 + 38;
    return 0;
  }
  // Whole-map scale: the sub pane's detail window follows the hex (its eighth column counts as
  // inside, as it always has).
  const int c = hx - view_origin_x - 2, r = hy - view_origin_y - 2;
  // The pixel place does not depend on the origin: this re-centring only moves the sub pane's
  // window.
  if (c < 0 || c > SUB_COLS || r < 0 || r >= SUB_ROWS) view_centre(hx, hy);
  *x = hx * 8 + ((hy & 1) ? 136 : 132);
  *y = hy * 6 + 24;
  return 0;
}

int16_t mouse_to_hex(int* hx, int* hy) {
  int dx = menu_mouse_x - MAIN_PANE_X1, dy = menu_mouse_y - MAIN_PANE_Y1;
  int column;
  if (detail_scale()) {
    *hy = view_origin_y + dy / 12 + 2;
    // Odd rows are shifted half a cell, so the shift comes off before dividing. For example, dx =
    // 20 on an odd row gives 12 and column 0.
    if (*hy & 1) dx -= 8;
    column = dx < 0 ? -1 : dx / 16;
    *hx = view_origin_x + column + 2;
    return column >= 0 && column < DETAIL_HEXES ? 0 : -1;
  }
  const int row = dy / 6;
  if (row & 1) dx -= 4;
  column = dx < 0 ? -1 : dx / 8;
  *hx = column + 2;
  *hy = row + 2;
  // Only the column is range-checked here, not the row.
  return column >= 0 && column < 60 ? 0 : -1;
}

int16_t sub_mouse_to_hex(int* hx, int* hy) {
  if (detail_scale()) return -1;
  int dx = menu_mouse_x - SUB_PANE_X1, dy = menu_mouse_y - SUB_PANE_Y1;
  const int r = dy / 12 + view_origin_y;
  if (r & 1) dx -= 8;
  const int column = dx < 0 ? -1 : dx / 16;
  *hx = column + view_origin_x + 2;
  *hy = r + 2;
  return column >= 0 && column < SUB_COLS ? 0 : -1;
}

void view_centre(int hx, int hy) {
  const bool detail = detail_scale();
  // The origin is set so the hex lands 15 hexes in (detail) or 5 and 7 hexes in (whole map),
  // clamped to the origin limits.
  const int nx = detail ? clamp(hx - 15, DETAIL_ORIGIN_MAX) : clamp(hx - 5, SUB_ORIGIN_X_MAX);
  const int ny = detail ? clamp(hy - 15, DETAIL_ORIGIN_MAX) : clamp(hy - 7, SUB_ORIGIN_Y_MAX);
  // A scroll bar is redrawn only when its origin changed, but the pane is always redrawn.
  if (nx != view_origin_x) {
    view_origin_x = static_cast<int16_t>(nx);
    hbar_draw();
  }
  if (ny != view_origin_y) {
    view_origin_y = static_cast<int16_t>(ny);
    vbar_draw();
  }
  if (detail)
    main_map_draw();
  else
    sub_map_draw();
}

void map_scroll_thumbs_draw() {
  hbar_draw();
  vbar_draw();
}

}  // namespace vk
