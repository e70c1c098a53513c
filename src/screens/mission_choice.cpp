// The choice boxes of a troop's orders: the mission with its standing order, the two return
// thresholds and the abort of a flying troop's mission.
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "screens/orders.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/town.h"
#include "world/world.h"

namespace vk {

namespace {

// The mission box lists every mission, greying those mission_offer_build refused, and a pick then
// goes one of three ways. A refused row is ignored, a plain mission takes off now with no standing
// order, and any other mission opens a second box for the standing order. That second box sets the
// take-off hour and order and closes both boxes. Cancelling the order box returns to the mission
// box. The threshold and abort boxes are single-shot: they open, take one click, close and map the
// row to a stored value. Each menu keeps its state in a file-level struct reset when the step is
// entered.
constexpr int DIM = 7;
constexpr int ROW_BOX = 1;
constexpr int BOX_WIDTH = 12;

// Each row is made a clickable window item numbered from window_base, so window_menu returns the
// row index.
void choice_row(int index, int col, int y, const char* text, int width, int colour) {
  text_put_centred(col, y, text, width, TEXT_MENU, colour);
  text_last_item_set(window_base + index, ROW_BOX);
}

enum : int { CHOICE_OPEN, CHOICE_MENU, CHOICE_ORDER_OPEN, CHOICE_ORDER };

// The mission menu's own state, set when it opens.
struct command_menu {
  int state = CHOICE_OPEN;
  int col = 0;
  int y = 0;
  int mission = 0;
  int lit = -1;  // the row left lit by the last choice while the box stays open
  uint8_t offer[MISSION_COUNT]{};
};
command_menu cmd{};

// Order box rows: no standing order, day operations, night operations.
const char* const order_names[3] = {"継続しない", "昼間作戦", "夜間作戦"};

// Takes off this hour, on the hour.
void take_off_now() {
  cur_troop.take_off_hour = map_hdr.hour;
  cur_troop.take_off_min = 0;
}

}  // namespace

void order_rows_put(int col, int y, const char* const* names, int count, int width, int flags) {
  for (int i = 0; i < count; ++i) {
    text_put_centred(col, y + 19 * i, names[i], width, flags, COLOUR_WHITE);
    text_last_item_set(window_base + i, ROW_BOX);
  }
}

int16_t unit_command_menu(int col, int y, int roles) {
  step_begin();
  if (step_enter(ID_unit_command_menu)) {
    cmd = command_menu{};
    cmd.col = col;
    cmd.y = y;
    // offer records, per mission, whether it is refused, plain or needs an order.
    mission_offer_build(static_cast<uint8_t>(roles), cmd.offer);
  }
  for (;;) {
    switch (cmd.state) {
      case CHOICE_OPEN:
        choice_box_open(cmd.col, cmd.y, BOX_WIDTH, MISSION_COUNT, "作戦選択");
        for (int i = 0; i < MISSION_COUNT; ++i)
          choice_row(i, cmd.col + 1, cmd.y + 29 + 19 * i,
                     mission_info(static_cast<mission_kind>(i)).name, BOX_WIDTH,
                     cmd.offer[i] != OFFER_NO ? COLOUR_WHITE : TEXT_GREYED);
        // The box was just drawn, so nothing is lit.
        cmd.lit = -1;
        cmd.state = CHOICE_MENU;
        break;
      case CHOICE_MENU: {
        step_push();
        const int16_t r = window_menu(cmd.lit);
        if (!step_pop()) return -1;
        // The pick stays lit if the box is shown again after a refusal or a cancelled order box.
        cmd.lit = r;
        if (r < 0 || r >= MISSION_COUNT) {
          choice_box_close(cmd.col, cmd.y, BOX_WIDTH, MISSION_COUNT);
          step_end();
          return -1;
        }
        // Refused without a word; the box stays and the troop keeps its take-off time, since
        // a pick that is not taken must not move the hour an escort is timed to.
        if (cmd.offer[r] == OFFER_NO) break;
        if (cmd.offer[r] == OFFER_PLAIN) {
          take_off_now();
          cur_troop.order = 0;
          choice_box_close(cmd.col, cmd.y, BOX_WIDTH, MISSION_COUNT);
          step_end();
          return r;
        }
        cmd.mission = r;
        cmd.state = CHOICE_ORDER_OPEN;
        break;
      }
      case CHOICE_ORDER_OPEN: {
        choice_box_open(cmd.col + 4, cmd.y + 10, BOX_WIDTH, 3, "継続選択");
        const bool night_type = (cur_troop.class_flags & PLANE_NIGHT) != 0;
        for (int i = 0; i < 3; ++i) {
          int colour = COLOUR_WHITE;
          // Row 1 is dimmed for a night plane and row 2 for any other plane. Dimming only changes
          // the colour; a dimmed row is still taken when picked.
          if ((i == 1 && night_type) || (i == 2 && !night_type)) colour = DIM;
          choice_row(i, cmd.col + 5, cmd.y + 39 + 19 * i, order_names[i], BOX_WIDTH, colour);
        }
        cmd.state = CHOICE_ORDER;
        break;
      }
      case CHOICE_ORDER: {
        step_push();
        const int16_t r = window_menu(-1);
        if (!step_pop()) return -1;
        choice_box_close(cmd.col + 4, cmd.y + 10, BOX_WIDTH, 3);
        // Cancelling only the order box keeps the mission box open for another pick.
        if (r < 0 || r > 2) {
          cmd.state = CHOICE_MENU;
          break;
        }
        troop_rec& t = cur_troop;
        if (r == 0) {
          t.take_off_hour = map_hdr.hour;
          t.order = 0;
        } else if (r == 1) {
          // A day order takes off at 6 and a night order at 18, with order_make joining the
          // mission and the period.
          t.take_off_hour = 6;
          t.order = order_make(static_cast<mission_kind>(cmd.mission), ORDER_DAY);
        } else {
          t.take_off_hour = 18;
          t.order = order_make(static_cast<mission_kind>(cmd.mission), ORDER_NIGHT);
        }
        t.take_off_min = 0;
        // Both boxes are closed by now: the order box above, the mission box here.
        choice_box_close(cmd.col, cmd.y, BOX_WIDTH, MISSION_COUNT);
        step_end();
        return static_cast<int16_t>(cmd.mission);
      }
      default: step_end(); return -1;
    }
  }
}

namespace {

struct threshold_menu {
  int state = CHOICE_OPEN;
  int col = 0, y = 0;
};

// One of the return-threshold boxes: rows of names, each standing for a stored limit.
int16_t threshold_choice(threshold_menu& m, const char* title, const char* const* names,
                         const int16_t* values, int rows) {
  constexpr int WIDTH = 10;
  if (m.state == CHOICE_OPEN) {
    choice_box_open(m.col, m.y, WIDTH, rows, title);
    order_rows_put(m.col + 1, m.y + 29, names, rows, WIDTH, TEXT_MENU);
    m.state = CHOICE_MENU;
  }
  step_push();
  // The routine returns -1 both while waiting and on a cancel.
  const int16_t r = window_menu(-1);
  if (!step_pop()) return -1;
  choice_box_close(m.col, m.y, WIDTH, rows);
  step_end();
  // A row index maps to its stored limit; anything else gives -1.
  return r >= 0 && r < rows ? values[r] : -1;
}

threshold_menu damage_menu, fuel_menu;

const char* const damage_rows[4] = {"無視", "３０％", "５０％", "７０％"};
// Each stored value is 100 minus the shown percentage. Row 1 stores 70, and row 0 stores 0.
const int16_t damage_values[4] = {0, 70, 50, 30};
const char* const fuel_rows[6] = {"無視", "３０％", "４０％", "５０％", "６０％", "自動"};
// The last row stores 100.
const int16_t fuel_values[6] = {0, 70, 60, 50, 40, 100};

// The order-off menu's own state, set when it opens.
struct off_menu {
  int state = CHOICE_OPEN;
  int col = 0;
  int y = 0;
};
off_menu off{};

}  // namespace

int16_t damage_revel(int col, int y) {
  step_begin();
  // The damage and fuel boxes each keep their own state, so their positions are independent.
  if (step_enter(ID_damage_revel)) damage_menu = {CHOICE_OPEN, col, y};
  return threshold_choice(damage_menu, "被害帰還", damage_rows, damage_values, 4);
}

int16_t empty_rebel(int col, int y) {
  step_begin();
  if (step_enter(ID_empty_rebel)) fuel_menu = {CHOICE_OPEN, col, y};
  return threshold_choice(fuel_menu, "燃料帰還", fuel_rows, fuel_values, 6);
}

int16_t command_off_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_command_off_menu)) {
    off = off_menu{CHOICE_OPEN, col, y};
  }
  if (off.state == CHOICE_OPEN) {
    choice_box_open(off.col, off.y, BOX_WIDTH, 1, "作戦選択");
    static const char* const off_rows[1] = {"作戦中止"};
    order_rows_put(off.col + 1, off.y + 29, off_rows, 1, BOX_WIDTH, TEXT_MENU);
    off.state = CHOICE_MENU;
  }
  step_push();
  const int16_t r = window_menu(-1);
  if (!step_pop()) return -1;
  choice_box_close(off.col, off.y, BOX_WIDTH, 1);
  step_end();
  // Only the single abort row gives 0. A right click gives -1.
  return r == 0 ? 0 : -1;
}

}  // namespace vk
