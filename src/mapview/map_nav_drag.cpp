// The drags that move the view: the view box over the sub pane or the main pane, and the map's
// scroll bars. The cursor hooks stand where the pointer would be confined and placed; they do
// nothing, so the pointer stays where the player has it.
#include <algorithm>

#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/hex.h"
#include "world/options.h"

namespace vk {

view_box_rec view_box{};

namespace {

constexpr int MAP_SPAN = 60;  // hexes of the play area along each axis
constexpr int BOX_COLOUR = COLOUR_WHITE;

// Where the view box stands for the current origin: on the sub pane in detail scale, on the main
// pane in whole-map scale.
void view_box_compute() {
  if (detail_scale()) {
    view_box.x = static_cast<int16_t>(4 + 2 * view_origin_x);
    view_box.y = static_cast<int16_t>(22 + 2 * view_origin_y);
    view_box.w = 60;
    view_box.h = 60;
  } else {
    view_box.x = static_cast<int16_t>(144 + 8 * view_origin_x);
    view_box.y = static_cast<int16_t>(34 + 6 * view_origin_y);
    view_box.w = 60;
    view_box.h = 59;
  }
}

void view_box_show() {
  overlay_box(view_box.x, view_box.y, view_box.x + view_box.w - 1, view_box.y + view_box.h - 1,
              BOX_COLOUR);
}

// Both thumbs, first at the old origin and then at the new one.
void scroll_bars_move(int old_x, int old_y, int visible_x, int visible_y) {
  thumb_draw_hook();
  scroll_bar_h_draw(old_x, MAP_SPAN, visible_x, map_hscroll_item);
  scroll_bar_v_draw(old_y, MAP_SPAN, visible_y, map_vscroll_item);
  scroll_bar_h_draw(view_origin_x, MAP_SPAN, visible_x, map_hscroll_item);
  scroll_bar_v_draw(view_origin_y, MAP_SPAN, visible_y, map_vscroll_item);
}

int16_t clamp16(int v, int hi) {
  return static_cast<int16_t>(std::clamp(v, 0, hi));
}

// The end of a view-box drag: the pointer is freed and placed at the box's centre.
void box_drag_end(int centre_dx, int centre_dy) {
  view_box_compute();
  cursor_range_hook(0, 0, 639, 399);
  cursor_move_hook(view_box.x + centre_dx, view_box.y + centre_dy);
  step_end();
}

// One frame of a view-box drag: the origin moves to (ox, oy), the thumbs and the pane that shows
// the detail follow, and the box is shown where it now stands.
void box_drag_move(int16_t ox, int16_t oy, int visible_x, int visible_y, void (*redraw)()) {
  const int old_x = view_origin_x, old_y = view_origin_y;
  if (ox != old_x || oy != old_y) {
    view_origin_x = ox;
    view_origin_y = oy;
    scroll_bars_move(old_x, old_y, visible_x, visible_y);
    redraw();
  }
  view_box_compute();
  view_box_show();
}

// Where a scroll-bar drag stands.
enum roll_step : int {
  ROLL_FIRST,   // the first frame: the pointer's place is taken as where it was
  ROLL_FOLLOW,  // the thumb follows the pointer until the button is released
};

// The scroll-bar drags.
struct roll_drag {
  roll_step state = ROLL_FIRST;
  int visible = 0;
  int entry = -1;
  int lo = 0;  // track start and length along the bar
  int length = 0;
  int16_t last_x = 0;
  int16_t last_y = 0;
};
roll_drag roll;

// One frame of a scroll-bar drag along x (horizontal) or y.
void roll_step(bool horizontal) {
  int16_t mx = 0, my = 0;
  const int buttons = mouse_read(mx, my);
  if (roll.state == ROLL_FIRST) {
    roll.state = ROLL_FOLLOW;
    roll.last_x = mx;
    roll.last_y = my;
  }
  if (buttons == 0) {
    cursor_range_hook(0, 0, 639, 399);
    step_end();
    return;
  }
  if (mx != roll.last_x || my != roll.last_y) {
    roll.last_x = mx;
    roll.last_y = my;
    const int m = horizontal ? mx : my;
    int p = ((m - roll.lo) * 100) / ((roll.length * 100) / MAP_SPAN + 1);
    if (p + roll.visible >= MAP_SPAN) p = MAP_SPAN - roll.visible;
    if (p < 0) p = 0;
    int16_t& origin = horizontal ? view_origin_x : view_origin_y;
    if (p != origin) {
      if (horizontal) {
        scroll_bar_h_draw(p, MAP_SPAN, roll.visible, roll.entry);
      } else {
        scroll_bar_v_draw(p, MAP_SPAN, roll.visible, roll.entry);
      }
      origin = static_cast<int16_t>(p);
      if (detail_scale()) {
        main_map_draw();
      } else {
        sub_map_draw();
      }
    }
  }
  view_box_compute();
  view_box_show();
}

void roll_start(int visible, int entry, bool horizontal) {
  roll = roll_drag{};
  roll.visible = visible;
  roll.entry = entry;
  if (entry < 0 || entry >= WINDOW_ENTRIES || window_table[entry].x1 == RECT_END) {
    roll.entry = -1;
    return;
  }
  const window_rect_rec& r = window_table[entry];
  const int x1 = r.x1 >= RECT_NO_HILITE ? r.x1 - RECT_NO_HILITE : r.x1;
  cursor_range_hook(x1, r.y1, r.x2, r.y2);
  roll.lo = horizontal ? x1 : r.y1;
  roll.length = horizontal ? r.x2 - x1 : r.y2 - r.y1;
}

void view_roll(int id, int visible, int entry, bool horizontal) {
  step_begin();
  if (step_enter(id)) {
    roll_start(visible, entry, horizontal);
    if (roll.entry == -1) {
      step_end();
      return;
    }
  }
  roll_step(horizontal);
}

}  // namespace

void view_area_box(int compute_only) {
  step_begin();
  if (step_enter(ID_view_area_box)) {
    view_box_compute();
    if (compute_only) {
      step_end();
      return;
    }
  }
  int16_t mx = 0, my = 0;
  if (mouse_read(mx, my) == 0) {
    step_end();
    return;
  }
  view_box_show();
}

void sub_map_menu() {
  step_begin();
  int16_t mx = 0, my = 0;
  const int buttons = mouse_read(mx, my);
  if (step_enter(ID_sub_map_menu)) {
    cursor_range_hook(4, 22, 64, 82);
    cursor_move_hook(mx - 29, my - 29);
  }
  if (buttons == 0) {
    box_drag_end(29, 29);
    return;
  }
  box_drag_move(clamp16((mx - 4) / 2, 30), clamp16((my - 22) / 2, 30), 30, 30, main_map_draw);
}

void main_map_menu() {
  step_begin();
  int16_t mx = 0, my = 0;
  const int buttons = mouse_read(mx, my);
  if (step_enter(ID_main_map_menu)) {
    const window_rect_rec& pane = window_table[0];
    const int x1 = pane.x1 >= RECT_NO_HILITE ? pane.x1 - RECT_NO_HILITE : pane.x1;
    cursor_range_hook(x1, pane.y1, pane.x2, pane.y2);
    cursor_move_hook(mx - ((view_origin_y & 1) ? 20 : 28), my - 30);
  }
  if (buttons == 0) {
    box_drag_end(28, 30);
    return;
  }
  const int row = (my - 34) / 6;
  if (row & 1) mx = static_cast<int16_t>(mx - 4);
  const int column = (mx - 144) / 8;
  box_drag_move(clamp16(column, 53), clamp16(row, 50), 7, 10, sub_map_draw);
}

void view_map_xroll(int visible, int entry) {
  view_roll(ID_view_map_xroll, visible, entry, true);
}

void view_map_yroll(int visible, int entry) {
  view_roll(ID_view_map_yroll, visible, entry, false);
}

}  // namespace vk
