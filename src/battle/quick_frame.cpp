// The frame of the quick battle windows: the zoom from the battle hex, the wait at the end, and
// the flash of a hit on an element's number.

#include "battle/quick_windows.h"
#include "engine/draw.h"
#include "engine/engine_seam.h"
#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/step.h"
#include "engine/surface.h"
#include "engine/video.h"
#include "flow/phases.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "toolkit/popup.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"

namespace vk {

bool zoom_outline_plain = false;

// The sides of an outline are runs of one row or one column, so they are filled as boxes instead
// of walked pixel by pixel: the line routine leaves out each side's end point, and the bottom side
// runs one further to close its corner. Outlines that do not run right and down go to rect_draw.
void zoom_outline(int x1, int y1, int x2, int y2, int colour) {
  const int16_t a = static_cast<int16_t>(x1), b = static_cast<int16_t>(y1);
  const int16_t c = static_cast<int16_t>(x2), d = static_cast<int16_t>(y2);
  if (zoom_outline_plain || c <= a || d <= b) {
    rect_draw(x1, y1, x2, y2, colour);
    return;
  }
  last_rect = last_rect_rec{a, b, c, d, static_cast<int16_t>(colour)};
  const int pen = colour & 15;
  surface_box_fill(draw_target, a, b, a + 1, d, pen);      // left, rows b to d - 1
  surface_box_fill(draw_target, c, b, c + 1, d, pen);      // right
  surface_box_fill(draw_target, a, b, c, b + 1, pen);      // top, columns a to c - 1
  surface_box_fill(draw_target, a, d, c + 1, d + 1, pen);  // bottom, a to c
}

// One zoom step: the black outline just inside the white one. Both lie on the same rows and
// the same cache lines, so where they are apart (no pixel of one on the other) and wholly on
// the page they are put in one walk down the rows, each side's pixels stored directly; the
// pixels and last_rect are those of the two outlines drawn in turn, black first.
void zoom_step_outlines(int left, int up, int right, int bottom) {
  Surface* page = draw_target;
  const bool apart = right - left > 2 && bottom - up > 2;
  if (zoom_outline_plain || !apart || !page || page->lost || left < 0 || up < 0 ||
      right >= page->width || bottom >= page->height) {
    zoom_outline(left + 1, up + 1, right - 1, bottom - 1, 0);
    zoom_outline(left, up, right, bottom, 15);
    return;
  }
  last_rect = last_rect_rec{static_cast<int16_t>(left), static_cast<int16_t>(up),
                            static_cast<int16_t>(right), static_cast<int16_t>(bottom), 15};
  const uint32_t white = pen_colors[15], black = pen_colors[0];
  // The rows across go through the page's fill (wide stores); the sides are single pixels.
  auto across = [&](int y, int x1, int x2, uint32_t pixel) {
    surface_fill(page, RECT{x1, y, x2 + 1, y + 1}, pixel);
  };
  across(up, left, right, white);  // the white top, and its right side's first pixel
  for (int y : {up + 1, bottom - 1}) {
    uint32_t* d = page->row(y);
    d[left] = white;
    d[right] = white;
    across(y, left + 1, right - 1, black);  // the black top and bottom
  }
  const size_t step = static_cast<size_t>(page->width);
  const int r = right - left;
  uint32_t* d = page->row(up + 2) + left;
  for (int y = up + 2; y < bottom - 1; ++y, d += step) {
    d[0] = white;
    d[1] = black;
    d[r - 1] = black;
    d[r] = white;
  }
  across(bottom, left, right, white);  // the white bottom closes both corners
}

quick_place fight_place{20, 50}, bomb_place{25, 50}, attack_place{20, 50}, town_fire_place{25, 50},
    base_fire_place{20, 50}, miss_fire_place{20, 50};
uint8_t hit_flash_skip = 0;

namespace {

// Where attack_window_open stands.
enum open_step : uint8_t {
  OPEN_SETUP = 0,  // the arguments read
  OPEN_BOX = 1,    // the view box drawn as a child, then the window placed by its hex
  OPEN_ZOOM = 2,   // the frames of the zoom out of the hex
};
// The opening window's own state, set when it opens.
struct open_window {
  open_step state = OPEN_SETUP;
  int col = 0, top = 0, sx = 0, sy = 0, k = 0;
  bool shown = false;
};
open_window opening{};
// Where attack_window_close stands.
enum close_step : uint8_t {
  CLOSE_WAIT = 1,  // the display time, or a click, then the window taken down
  CLOSE_BOX = 2,   // the view box drawn again as a child
};
// The closing of the attack window: where it stands.
struct close_window {
  close_step state = CLOSE_WAIT;
};
close_window closing{};

int clamp(int v, int lo, int hi) {
  return v < lo ? lo : v > hi ? hi : v;
}

}  // namespace

void attack_window_open(int* column, int* top, int width, int height, int hx, int hy) {
  step_begin();
  if (step_enter(ID_attack_window_open)) {
    opening.state = OPEN_SETUP;
    hit_flash_skip = 0;
    opening.col = *column;
    opening.top = *top;
    opening.shown = hex_to_screen(hx, hy, &opening.sx, &opening.sy) == 0;
    opening.state = OPEN_BOX;
  }
  quiet_step = QUIET_SHOWN;
  if (opening.state == OPEN_BOX) {
    if (opt_block.view_flags & VIEW_DETAIL) {
      step_push();
      view_area_box(1);
      if (!step_pop()) return;
    }
    if (opening.shown) {
      opening.col = clamp(opening.sx / 8 - width / 2 - 1, 18, 77 - width);
      opening.top = clamp(opening.sy - height / 2 - 8, 32, 380 - height);
    }
    window_save_under(opening.col, opening.top, width + 2, height + 16);
    if (!opening.shown) {
      frame_draw(opening.col, opening.top, width, height - 7, 1);
      *column = opening.col;
      *top = opening.top;
      step_end();
      return;
    }
    zoom_outline(opening.sx - 3, opening.sy - 2, opening.sx + 3, opening.sy + 2, 15);
    opening.k = 1;
    opening.state = OPEN_ZOOM;
    return;
  }
  if (opening.k < 20) {
    const int k = opening.k++;
    const int left = opening.sx - (opening.sx - 8 * opening.col) * k / 20;
    const int up = opening.sy - (opening.sy - opening.top) * k / 20;
    const int right = opening.sx + (8 * (opening.col + width) + 16 - opening.sx) * k / 20;
    const int bottom = opening.sy + (opening.top + 16 + height - opening.sy) * k / 20;
    zoom_step_outlines(left, up, right, bottom);
    wait_delay(5);
    return;
  }
  frame_draw(opening.col, opening.top, width, height - 7, 1);
  *column = opening.col;
  *top = opening.top;
  step_end();
}

void attack_window_close(int, int, int, int) {
  step_begin();
  if (step_enter(ID_attack_window_close)) closing = close_window{};
  quiet_step = QUIET_SHOWN;
  if (closing.state == CLOSE_WAIT) {
    step_push();
    const int16_t buttons = def_time_mouse_key(2 * opt_block.display_time);
    if (!step_pop()) return;
    if (buttons == 2) ui_flags |= UI_BREAK;
    popup_restore();
    closing.state = CLOSE_BOX;
  }
  if (opt_block.view_flags & VIEW_DETAIL) {
    step_push();
    view_area_box(1);
    if (!step_pop()) return;
  }
  step_end();
}

void hit_flash(int column, int y, int value, int colour) {
  box_fill_xy(8 * column, y, 8 * column + 24, y + 8, colour);
  beep(2);
  hit_sound_play();
  number8_print(8 * column, y, value, 3, 15);
  if (!hit_flash_skip) {
    beep(2);
    wait_delay(50);
    int16_t x = 0, yy = 0;
    hit_flash_skip = static_cast<uint8_t>(mouse_read(x, yy));
  }
}

void icon_mark_lost(int column, int y, int icon) {
  icon_draw_colour(column + 1, y, icon, 8);
}

}  // namespace vk
