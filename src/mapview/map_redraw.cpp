// Every redraw entry of the map panes: the main pane by scale and style, the sub pane, the
// whole-map line map composed off screen, single hexes and the areas around changed objects.
#include <iterator>

#include "engine/draw.h"
#include "engine/gamelib.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "mapview/cell_redraw.h"
#include "mapview/line_map.h"
#include "mapview/map_overlays.h"
#include "mapview/map_view.h"
#include "mapview/panel.h"
#include "mapview/tile_map.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

bool map_screen_ready() {
  return draw_target && composite_surface && cache_surface;
}

namespace {

constexpr int PANE_COLS = 61;  // columns 18-78 of the composed pane
constexpr int PANE_H = MAIN_PANE_Y2 - MAIN_PANE_Y1 + 1;

bool line_style() {
  return opt_block.view_flags & VIEW_LINE_MAP;
}

// One overlay over the line map: all plans, or the radar or sight rings of the player's side.
void line_overlay_draw() {
  const uint8_t v = opt_block.view_flags;
  if (v & VIEW_ALL_PLANS)
    routes_all_draw();
  else if (v & VIEW_RADAR_RINGS)
    range_rings_draw(opt_block.player_side, 0);
  else if (v & VIEW_SIGHT_RINGS)
    range_rings_draw(opt_block.player_side, 1);
}

void pane_clear() {
  box_fill_xy(MAIN_PANE_X1, MAIN_PANE_Y1, MAIN_PANE_X2, MAIN_PANE_Y2, 0);
}

void track_clear(int entry) {
  if (entry < 0 || entry >= static_cast<int>(std::size(window_table)) ||
      window_table[entry].x1 == RECT_END)
    return;
  const window_rect_rec& r = window_table[entry];
  box_fill_xy(r.x1 & ~RECT_NO_HILITE, r.y1, r.x2, r.y2, 0);
}

// Draws on page 1 and then copies the rectangle to page 0, so that the pane never shows half
// drawn. The drawing page is switched directly: selecting it would compose a frame in the middle
// of the step (and drop the step's overlays) for every moved flyer.
template <typename F>
void on_page1(F draw, int col, int y, int width, int height) {
  Surface* page = draw_target;
  dc_release();
  draw_target = lpBackBufferP1;
  draw();
  dc_release();
  draw_target = page;
  page_rect_copy(col, y, width, height);
}

void sub_window_draw() {
  tile_area_sub_draw(0, SUB_PANE_Y1, view_origin_x + 2, view_origin_y + 2, SUB_COLS, SUB_ROWS,
                     opt_block.map_options);
}

// The hexes whose change redraws the sub window (whole-map scale): its own and a margin.
bool sub_window_near(int hx, int hy) {
  return hx >= view_origin_x + 1 && hx <= view_origin_x + 10 && hy >= view_origin_y + 1 &&
         hy <= view_origin_y + 13;
}

// A hex changed under the clock: its cell of the sub window, or the whole window where one cell
// cannot stand for it.
void sub_hex_refresh(int hx, int hy) {
  if (!sub_window_near(hx, hy)) return;
  if (!sub_window_cell_draw(hx, hy)) sub_window_draw();
}

// An object moved: either hex near the window redraws the whole window, for which the cells of
// the two hexes stand.
void sub_move_refresh(int old_x, int old_y, int new_x, int new_y) {
  if (!sub_window_near(old_x, old_y) && !sub_window_near(new_x, new_y)) return;
  if (sub_window_move_draw(old_x, old_y, new_x, new_y)) return;
  sub_window_draw();
}

}  // namespace

void main_map_draw() {
  switch (opt_block.view_flags & (VIEW_DETAIL | VIEW_LINE_MAP)) {
    case 0: tile_map_whole_draw(); break;
    case VIEW_DETAIL: tile_map_detail_draw(); break;
    case VIEW_LINE_MAP: line_map_whole_draw(); break;
    default: line_map_detail_draw(); break;
  }
}

void tile_map_whole_draw() {
  tile_area_whole_draw(MAIN_PANE_COL, MAIN_PANE_Y1, PLAY_MIN, PLAY_MIN, 60, 60,
                       opt_block.map_options);
}

void tile_map_detail_draw() {
  tile_area_detail_draw(MAIN_PANE_COL, MAIN_PANE_Y1, view_origin_x + 2, view_origin_y + 2,
                        DETAIL_HEXES, DETAIL_HEXES, opt_block.map_options);
}

void line_map_whole_draw() {
  line_map_render(MAIN_PANE_COL, MAIN_PANE_Y1, PLAY_MIN, PLAY_MIN, 60, 60,
                  opt_block.line_map_features, LINE_WHOLE_AREA);
  line_map_labels_draw(MAIN_PANE_COL, MAIN_PANE_Y1, PLAY_MIN, PLAY_MIN, 60, 60, LABELS_WHOLE);
  line_overlay_draw();
}

void line_map_detail_draw() {
  const int hx = view_origin_x + 2, hy = view_origin_y + 2;
  line_map_render(MAIN_PANE_COL, MAIN_PANE_Y1, hx, hy, DETAIL_HEXES, DETAIL_HEXES,
                  opt_block.line_map_features, LINE_DETAIL_AREA);
  line_map_labels_draw(MAIN_PANE_COL, MAIN_PANE_Y1, hx, hy, DETAIL_HEXES, DETAIL_HEXES,
                       LABELS_DETAIL);
  line_overlay_draw();
}

void map_pane_redraw() {
  track_clear(map_hscroll_item);
  track_clear(map_vscroll_item);
  map_scroll_thumbs_draw();
  // The whole-map tile area ends 4 px short of the pane's right edge.
  if (!detail_scale() && !line_style()) box_fill_xy(628, MAIN_PANE_Y1, 631, MAIN_PANE_Y2, 8);
  main_map_draw();
}

void map_redraw() {
  if (!detail_scale()) {
    sub_map_draw();
    if (line_style()) {
      on_page1(
          [] {
            pane_clear();
            line_map_whole_draw();
          },
          MAIN_PANE_COL, MAIN_PANE_Y1, PANE_COLS, PANE_H);
      return;
    }
  }
  main_map_draw();
}

void main_map_route_draw() {
  if (!line_style()) {
    main_map_draw();  // the tile map shows no plan
    return;
  }
  on_page1(
      [] {
        if (!detail_scale()) pane_clear();
        main_map_draw();
        troop_route_draw();
      },
      MAIN_PANE_COL, MAIN_PANE_Y1, PANE_COLS, PANE_H);
}

void sub_map_draw() {
  if (detail_scale())
    map_overview_draw(SUB_PANE_X1 + 1, SUB_PANE_Y1, terrain_map);
  else
    sub_window_draw();
}

int16_t sub_map_hex_draw(int hx, int hy) {
  if (!sub_window_near(hx, hy)) return -1;
  sub_window_draw();
  return 0;
}

void main_map_hex_draw(int hx, int hy) {
  if (!map_screen_ready()) return;
  const int ox = view_origin_x, oy = view_origin_y;
  if (!detail_scale()) {
    if (!hex_in_play(hx, hy)) return;
    if (line_style())
      line_map_render(hx + 16, hy * 6 + 22, hx, hy, 0, 0, opt_block.line_map_features,
                      LINE_WHOLE_HEX);
    else
      tile_hex_whole_draw(MAIN_PANE_COL, MAIN_PANE_Y1, PLAY_MIN, PLAY_MIN, hx, hy,
                          opt_block.map_options);
    return;
  }
  if (hx < ox + 2 || hx >= ox + 32 || hy < oy + 2 || hy >= oy + 32) return;
  if (line_style())
    line_map_render(2 * (hx - ox) + 14 + (hy & 1), 12 * (hy - oy) + 10, hx, hy, 0, 0,
                    opt_block.line_map_features, LINE_DETAIL_HEX);
  else
    tile_hex_detail_draw(MAIN_PANE_COL, MAIN_PANE_Y1, ox + 2, oy + 2, hx, hy,
                         opt_block.map_options);
}

void line_map_area_draw(int hx, int hy, int w, int h) {
  const int ox = view_origin_x, oy = view_origin_y;
  int x0 = hx - 1, y0 = hy - 1;
  // Near the right or bottom edge of the view the labels point back, so the area reaches
  // further to the left and up.
  if (hx - ox - 2 > 20 || hy - oy - 2 > 20) {
    x0 = hx - w;
    y0 = hy - h;
  }
  int x1 = hx + w, y1 = hy + h;
  if (x0 < ox + 2) x0 = ox + 2;
  if (y0 < oy + 2) y0 = oy + 2;
  if (x1 > ox + 32) x1 = ox + 32;
  if (y1 > oy + 32) y1 = oy + 32;
  if (x0 >= x1 || y0 >= y1) return;
  const int col = 2 * (x0 - ox - 2) + MAIN_PANE_COL, y = (y0 - oy - 2) * 12 + MAIN_PANE_Y1;
  int width = 2 * (x1 - x0) + 1;
  if (col + width > 79) width = 79 - col;
  on_page1(
      [&] {
        line_map_render(col, y, x0, y0, x1 - x0, y1 - y0, opt_block.line_map_features,
                        LINE_DETAIL_AREA);
        line_map_labels_draw(MAIN_PANE_COL, MAIN_PANE_Y1, ox + 2, oy + 2, 31, 30, LABELS_DETAIL);
      },
      col, y, width, 12 * (y1 - y0));
}

void map_hex_refresh(int hx, int hy, int kind) {
  if (hx == -1 || hy == -1 || !map_screen_ready()) return;
  if (detail_scale() && line_style()) {
    int w = 3, h = 2;
    const uint8_t labels = opt_block.line_map_labels;
    if (kind == REFRESH_TROOP && (labels & SHOW_TROOP_NAMES)) w = 7, h = 4;
    if (kind == REFRESH_SALVO && (labels & SHOW_MISSILE_NAMES)) w = 6, h = 4;
    if (kind == REFRESH_BASE && (labels & SHOW_BASE_NAMES)) w = 5, h = 4;
    line_map_area_draw(hx, hy, w, h);
  } else {
    main_map_hex_draw(hx, hy);
  }
  if (!detail_scale()) sub_hex_refresh(hx, hy);
}

void map_move_refresh(int old_x, int old_y, int new_x, int new_y, int kind, int seen) {
  if (!map_screen_ready()) return;
  if (!seen) {
    // A flyer the player cannot see: only its old hex, where it may have been shown before.
    if (!line_style()) main_map_hex_draw(old_x, old_y);
    return;
  }
  if (detail_scale() && line_style()) {
    const bool names =
        opt_block.line_map_labels & (kind == REFRESH_TROOP ? SHOW_TROOP_NAMES : SHOW_MISSILE_NAMES);
    line_map_area_draw(old_x, old_y, names ? (kind == REFRESH_TROOP ? 7 : 6) : 3, names ? 4 : 2);
  } else {
    main_map_hex_draw(old_x, old_y);
    main_map_hex_draw(new_x, new_y);
  }
  if (!detail_scale()) sub_move_refresh(old_x, old_y, new_x, new_y);
}

void map_clouds_refresh() {
  if (!map_screen_ready() || cloud_cells_draw()) return;
  if (!line_style()) main_map_draw();
  if (!detail_scale()) sub_map_draw();
}

}  // namespace vk
