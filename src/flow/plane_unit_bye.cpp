// The quantity pop-up of the purchase screen: a count of one aircraft type within what the
// materials buy, set on a slider or one at a time, with the materials left shown beside it.
#include <algorithm>

#include "engine/gamelib.h"
#include "engine/input.h"
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "flow/setup_menus.h"
#include "toolkit/number_input.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/plane_summary.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// The pop-up's steps: OPEN draws the window once, MENU waits on a choice, DRAG follows the mouse
// on each call while the slider is held, RELEASE waits for the slider to let go, and REFUSED shows
// the error instead of the window.
enum : int { BYE_OPEN, BYE_MENU, BYE_DRAG, BYE_RELEASE, BYE_REFUSED };
// Entries counted from bye.base, in the order bye_build sets them: the slider first, then the
// three buttons left to right.
enum : int { E_SLIDER, E_DOWN, E_OK, E_UP };
constexpr int BYE_COLS = 12;
constexpr int BYE_HEIGHT = 80;

// Kept across calls, since each call runs one step. pool is the materials with the starting count
// handed back, so pool - price * count is what would be left after buying count.
struct bye_rec {
  int state;
  int col, y, base;
  int32_t price, max, pool;
  int count;
  int x1, width, last_x;
  int16_t hilite;
};
bye_rec bye{};

void values_show() {
  slider_draw(bye.count, bye.max, bye.base + E_SLIDER);
  num_draw_wide(bye.col + 1, bye.y + 9, static_cast<uint16_t>(bye.count), 5, TEXT_FILL, 0x10F);
  long_draw_wide(bye.col + 1, bye.y + 29, bye.pool - bye.price * bye.count, 6, TEXT_FILL, 0x10F);
}

void bye_build() {
  window_pos_clamp(&bye.col, &bye.y, BYE_COLS, BYE_HEIGHT);
  window_level_push();
  bye.base = window_base;
  window_save_under(bye.col, bye.y, BYE_COLS + 2, BYE_HEIGHT + 16);
  frame_draw(bye.col, bye.y, BYE_COLS, 73, 1);
  // x0 and x1 are the frame's inner pixel edges: with col 10 they are 89 and 183, which puts the
  // button rects at 97-116, 125-144 and 153-172.
  const int x0 = bye.col * 8 + 9;
  const int x1 = (bye.col + BYE_COLS) * 8 + 7;
  text_put(bye.col + 11, bye.y + 9, "機", 0, 15);
  box_fill_xy(x0, bye.y + 49, x1, bye.y + 66, 0);
  window_rect_set(bye.base + E_SLIDER, x0 + 1 + RECT_NO_HILITE, bye.y + 50, x1 - 1, bye.y + 65);
  for (int i = 0; i < 3; ++i)
    window_rect_set(bye.base + 1 + i, x0 + 8 + 28 * i, bye.y + 69, x0 + 27 + 28 * i, bye.y + 87);
  sprite_button_draw(bye.col + 3, bye.y + 70, BUTTON_BACK, 15);
  sprite_button_item_set(bye.base + E_DOWN);
  text_put(bye.col + 6, bye.y + 70, "OK", 0, 15);
  text_last_item_set(bye.base + E_OK, 0);
  sprite_button_draw(bye.col + 9, bye.y + 70, BUTTON_ON, 15);
  sprite_button_item_set(bye.base + E_UP);
  values_show();
}

}  // namespace

int16_t plane_unit_bye(int col, int y, int type, int count, int32_t* materials) {
  step_begin();
  if (step_enter(ID_plane_unit_bye)) {
    bye = bye_rec{};
    bye.col = col;
    bye.y = y;
    const plane_list_rec* p = plane_list_get(type);
    bye.price = p ? p->cost : 0;
    bye.count = count;
    // Whole units the materials buy, plus those already counted: materials 1000, price 300 and
    // count 2 give 3 + 2 = 5 before the BUY_COUNT_MAX cap, and a pool of 1600.
    bye.max = bye.price > 0 ? *materials / bye.price + count : 0;
    bye.max = std::min<int32_t>(bye.max, BUY_COUNT_MAX);
    bye.count = std::min<int>(bye.count, bye.max);
    bye.pool = *materials + bye.price * count;
    bye.hilite = -1;
    // A type that plane_list_get does not find has price 0 and, like a type with nothing to buy,
    // goes straight to the error.
    bye.state = bye.price == 0 || bye.max <= 0 ? BYE_REFUSED : BYE_OPEN;
  }
  int16_t mx = 0, my = 0;
  for (;;) {
    switch (bye.state) {
      case BYE_REFUSED:
        step_push();
        error_window("購入できません");
        // When step_pop reports false, -1 is returned with the state kept, so the next call comes
        // back to this child.
        if (!step_pop()) return -1;
        step_end();
        return -1;
      case BYE_OPEN:
        bye_build();
        bye.state = BYE_MENU;
        continue;
      case BYE_MENU: {
        step_push();
        const int16_t r = window_menu(bye.hilite);
        if (!step_pop()) return -1;
        if (r >= 0) bye.hilite = r;
        switch (r) {
          case -1: return number_window_close(-1);
          case E_SLIDER:
            slider_grab(bye.base + E_SLIDER, &bye.x1, &bye.width);
            // -1 matches no mouse x, so the first drag call updates the count.
            bye.last_x = -1;
            bye.state = BYE_DRAG;
            continue;
          case E_DOWN:
            if (bye.count > 0) --bye.count;
            values_show();
            continue;
          case E_UP:
            if (bye.count < bye.max) ++bye.count;
            values_show();
            continue;
          case E_OK:
            *materials = bye.pool - bye.price * bye.count;
            return number_window_close(static_cast<int16_t>(bye.count));
          default: continue;
        }
      }
      case BYE_DRAG:
        if (mouse_read(mx, my) == 0) {
          bye.state = BYE_RELEASE;
          continue;
        }
        if (mx != bye.last_x) {
          bye.last_x = mx;
          const int at = slider_offset(mx, bye.x1, bye.width);
          // The offset scaled to a count: with width 90 and max 5, an offset of 45 gives 45 * 5 /
          // 90 + 1 = 3, and 90 gives 6, cut to 5 below.
          const int v = bye.width > 0 ? at * bye.max / bye.width + 1 : bye.max;
          bye.count = std::min<int>(v, bye.max);
          values_show();
        }
        // Each drag call returns -1 and keeps BYE_DRAG, so the next call resumes the drag here.
        return -1;
      case BYE_RELEASE:
        if (!slider_release()) return -1;
        bye.state = BYE_MENU;
        continue;
      default: step_end(); return -1;
    }
  }
}

}  // namespace vk
