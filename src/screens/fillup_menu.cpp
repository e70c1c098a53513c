// The UNIT pop-up of the planning bar: replenish one troop, top up every troop at once, re-form
// an annihilated troop, or change a troop's type; and the top-up itself.
#include <algorithm>

#include "engine/step.h"
#include "flow/flow_seam.h"
#include "screens/replenish.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

namespace {

constexpr int MENU_WIDTH = 12;
constexpr int MENU_ROWS = 4;
const char* const MENU_TEXTS[MENU_ROWS] = {"部隊補充", "自動補充", "部隊再編", "機種変更"};

// Row numbers follow MENU_TEXTS and are what window_menu returns for a pick.
enum : int { ROW_FILL = 0, ROW_AUTO = 1, ROW_REFORM = 2, ROW_TYPE = 3 };
// FM_OPEN draws the menu, FM_SELECT waits for a pick, FM_SCREEN runs the picked row's screen; fm
// keeps the state so a suspended call resumes where it stopped.
enum : int { FM_OPEN = 0, FM_SELECT = 1, FM_SCREEN = 2 };

struct screen_state {
  int state = FM_OPEN;
  int col = 0, y = 0;
  int row = 0;  // the row whose screen runs
};
screen_state fm{};

void menu_draw() {
  menu_box_open(fm.col, fm.y, MENU_WIDTH, MENU_ROWS);
  for (int i = 0; i < MENU_ROWS; ++i) {
    // The upkeep tops up by itself while automatic replenishment is on; the row still works.
    const int colour = i == ROW_AUTO && (opt_block.order_flags & REFILL_AUTO) ? TEXT_GREYED : 15;
    text_put_centred(fm.col + 1, fm.y + 9 + 19 * i, MENU_TEXTS[i], MENU_WIDTH, TEXT_MENU, colour);
    text_last_item_set(window_base + i, 1);
  }
}

}  // namespace

void troops_top_up() {
  const int side = opt_block.player_side;
  if (side < 1 || side > SIDE_COUNT) return;
  const side_rec& s = side_table[side - 1];
  // A side's troops are the slice from troop_first of troop_max entries, clipped to the table's
  // end.
  const int last = std::min<int>(s.troop_first + s.troop_max, TROOP_COUNT);
  for (int i = s.troop_first; i < last; ++i) {
    const troop_rec& t = troop_table[i];
    // Only a troop of the side that has aircraft, is short of its maximum, is on the ground at an
    // airport and has full fuel takes any.
    if (t.side != side || t.planes == 0 || t.planes >= t.planes_max || t.alt != 0) continue;
    if (t.airport < 0 || t.fuel != t.fuel_max) continue;
    stock_rec* e = stock_entry_find(side, t.type);
    if (e == nullptr || e->count <= 0) continue;
    // A troop takes what it lacks or what the reserve holds, whichever is less: 5 in stock and 8
    // of 12 aboard take 4, leaving 1.
    const int n = std::min<int>(e->count, t.planes_max - t.planes);
    e->count = static_cast<int16_t>(e->count - n);
    troop_planes_add(i, n);
  }
}

void fillup_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_fillup_menu)) {
    fm = screen_state{};
    fm.col = col;
    fm.y = y;
  }
  for (;;) {
    switch (fm.state) {
      case FM_OPEN:
        menu_draw();
        fm.state = FM_SELECT;
        [[fallthrough]];
      case FM_SELECT: {
        step_push();
        const int16_t r = window_menu(-1);
        // A false step_pop means the pop-up is still running; returning keeps fm.state so the next
        // call waits again.
        if (!step_pop()) return;
        // The box is closed on every pick and drawn afresh in FM_OPEN when control comes back to
        // the menu.
        menu_box_close(fm.col, fm.y, MENU_WIDTH, MENU_ROWS);
        if (r < 0 || r >= MENU_ROWS) {
          step_end();
          return;
        }
        fm.row = r;
        if (r == ROW_AUTO) {
          // The top-up needs no screen of its own; the menu reopens right after it.
          troops_top_up();
          fm.state = FM_OPEN;
          break;
        }
        fm.state = FM_SCREEN;
        break;
      }
      default:
        step_push();
        if (fm.row == ROW_FILL)
          unit_fill_up();
        else if (fm.row == ROW_REFORM)
          unit_return_up();
        else
          unit_type_chenge();
        if (!step_pop()) return;
        // A break raised by a screen ends the whole menu instead of reopening it.
        if (ui_flags & UI_BREAK) {
          step_end();
          return;
        }
        fm.state = FM_OPEN;
        break;
    }
  }
}

}  // namespace vk
