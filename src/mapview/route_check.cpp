// The course check: route dots on every hex of a straight hex line, in the pane and scale they
// are seen in, and the screen that shows them while the player moves the view.
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "mapview/overlays.h"
#include "mapview/view_origin.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/hex.h"
#include "world/options.h"

namespace vk {

namespace {

constexpr int VIEW_WHOLE_MAIN = 0;
constexpr int VIEW_DETAIL_MAIN = 1;
constexpr int VIEW_SUB = 2;
constexpr int MAP_SPAN = 60;
// A line on the 64 x 64 map has fewer hexes than this; the walk stops there whatever happens.
constexpr int LINE_STEPS_MAX = 128;

enum check_step : int { RC_START, RC_MENU, RC_MAIN_DRAG, RC_SUB_DRAG, RC_XROLL, RC_YROLL };

// The course check screen: where it stands and the line it shows, from (x1, y1) to (x2, y2).
struct route_check_screen {
  check_step state = RC_START;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
route_check_screen rc{};

void dots_draw(int view) {
  route_line_draw(rc.x1, rc.y1, rc.x2, rc.y2, view);
}

// The dots of the scale in use: the main pane in detail, both panes in whole-map scale.
void dots_of_scale() {
  if (detail_scale()) {
    dots_draw(VIEW_DETAIL_MAIN);
  } else {
    dots_draw(VIEW_SUB);
    dots_draw(VIEW_WHOLE_MAIN);
  }
}

// Calls f on each hex the line walks after its start, up to its end; f returns true to stop.
template <typename F>
void line_walk(int x1, int y1, int x2, int y2, F f) {
  int i = 0;
  hex_line_walk(x1, y1, x2, y2, [&](int x, int y) {
    return !f(x, y) && ++i < LINE_STEPS_MAX && (x != x2 || y != y2);
  });
}

// A new scroll position from a drag moves the origin and redraws the pane with the detail.
void roll_take(int16_t r, int16_t& origin) {
  if (r == -1 || r == origin) return;
  origin = r;
  if (detail_scale()) {
    main_map_draw();
    dots_draw(VIEW_DETAIL_MAIN);
  } else {
    sub_map_draw();
    dots_draw(VIEW_SUB);
  }
}

}  // namespace

void route_dot_sprite(int col, int y, int colour, int s) {
  icon_on_colour_draw(col * 8 + ((s & 4) ? 4 : 0), y, SPRITE_HEX_CURSOR16 + (s & 3), colour);
}

void route_dot_sprite_whole(int col, int y, int colour, int s) {
  icon_on_colour_draw(col * 8 + ((s & 4) ? 4 : 0), y, SPRITE_HEX_CURSOR8 + (s & 3), colour);
}

void route_dot_draw(int hx, int hy, int view) {
  int colour = (opt_block.map_options & MAP_HEX_FRAME) ? 15 : 0;
  if (view != VIEW_SUB && (opt_block.view_flags & VIEW_LINE_MAP)) colour = 7;
  const int ox = view_origin_x, oy = view_origin_y;
  const int odd = hy & 1;
  if (view == VIEW_DETAIL_MAIN) {
    const int c = hx - ox - 2, r = hy - oy - 2;
    if (c < 0 || c > 29 || r < 0 || r > 29) return;
    const int shape = r == 0 ? 1 : r == 29 ? 2 : 0;
    route_dot_sprite(2 * (hx - ox) + 14 + odd, 12 * (hy - oy) + 8 + (r == 0 ? 2 : 0), colour,
                     shape);
  } else if (view == VIEW_SUB) {
    if (hx < ox + 2 || hx > ox + 8 || hy < oy + 2 || hy > oy + 11) return;
    const int shape = hy == oy + 2 ? 5 : hy == oy + 11 ? 6 : 4;
    route_dot_sprite(2 * (hx - ox) - 4 + odd, 12 * (hy - oy) - 4 + (hy == oy + 2 ? 2 : 0), colour,
                     shape);
  } else {
    if (hx < 2 || hx > 61 || hy < 2 || hy > 61) return;
    const int shape = (hy == 2 ? 1 : hy == 61 ? 2 : 0) + (odd ? 4 : 0);
    route_dot_sprite_whole(hx + 16, 6 * hy + 21 + (hy == 2 ? 1 : 0), colour, shape);
  }
}

void route_line_draw(int x1, int y1, int x2, int y2, int view) {
  line_walk(x1, y1, x2, y2, [view](int x, int y) {
    route_dot_draw(x, y, view);
    return false;
  });
}

int16_t hex_on_line(int x1, int y1, int x2, int y2, int hx, int hy) {
  bool found = false;
  line_walk(x1, y1, x2, y2, [&](int x, int y) {
    found = x == hx && y == hy;
    return found;
  });
  return found ? 0 : -1;
}

void route_check_map(int x1, int y1, int x2, int y2) {
  step_begin();
  if (step_enter(ID_route_check_map)) {
    rc = route_check_screen{};
    rc.x1 = x1;
    rc.y1 = y1;
    rc.x2 = x2;
    rc.y2 = y2;
  }
  for (;;) {
    switch (rc.state) {
      case RC_START:
        window_level_push();
        map_screen_rects_set(window_base);
        dots_of_scale();
        rc.state = RC_MENU;
        break;
      case RC_MENU: {
        step_push();
        const int16_t r = window_menu(-1);
        if (!step_pop()) return;
        switch (r) {
          case -1:
            main_map_draw();
            if (!detail_scale()) sub_map_draw();
            window_level_pop();
            step_end();
            return;
          case MAP_ITEM_MAIN:
            if (!detail_scale()) rc.state = RC_MAIN_DRAG;
            break;
          case MAP_ITEM_SUB:
            if (detail_scale()) rc.state = RC_SUB_DRAG;
            break;
          case MAP_ITEM_SCALE:
            view_detail_toggle();
            dots_of_scale();
            break;
          case MAP_ITEM_HSCROLL: rc.state = RC_XROLL; break;
          case MAP_ITEM_VSCROLL: rc.state = RC_YROLL; break;
          default: break;
        }
        // Another selection waits for the next frame.
        if (rc.state == RC_MENU) return;
        break;
      }
      case RC_MAIN_DRAG:
        step_push();
        main_map_menu();
        if (!step_pop()) return;
        dots_draw(VIEW_SUB);
        rc.state = RC_MENU;
        return;
      case RC_SUB_DRAG:
        step_push();
        sub_map_menu();
        if (!step_pop()) return;
        dots_draw(VIEW_DETAIL_MAIN);
        rc.state = RC_MENU;
        return;
      case RC_XROLL: {
        step_push();
        const int16_t r = view_area_xroll(view_origin_x, MAP_SPAN, detail_scale() ? 30 : 7,
                                          window_base + MAP_ITEM_HSCROLL);
        if (!step_pop()) return;
        roll_take(r, view_origin_x);
        rc.state = RC_MENU;
        return;
      }
      case RC_YROLL: {
        step_push();
        const int16_t r = view_area_yroll(view_origin_y, MAP_SPAN, detail_scale() ? 30 : 10,
                                          window_base + MAP_ITEM_VSCROLL);
        if (!step_pop()) return;
        roll_take(r, view_origin_y);
        rc.state = RC_MENU;
        return;
      }
      default: step_end(); return;
    }
  }
}

}  // namespace vk
