// OPTION2: the reports shown, the stop interval, the speed, the battle displays, the ground-fire
// display, automatic orders and replenishment and the turn mode, its rows drawn from the option
// list; with their sub-menus.
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "screens/option_screens.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"

namespace vk {

namespace {

constexpr int MENU_WIDTH = 24;

const char* const REPORT_NAMES[7] = {"発見&確認", "迎撃", "中止&失敗", "戦闘&爆撃",
                                     "墜落&事故", "昇進", "発射&命中"};
const char* const TURN_CHOICES[4] = {"昼夜停止", "昼のみ停止", "夜のみ停止", "連続"};
// Maps the battle-display choice index to the stored value: the fourth choice stores 5.
const int16_t LOOK_VALUES[5] = {0, 1, 3, 5, 7};

// GO_AGAIN is handled by the default branch, which redraws the changed row and goes back to
// waiting.
enum : int {
  GO_BUILD = 0,
  GO_SELECT = 1,
  GO_REPORTS = 2,
  GO_STOP = 3,
  GO_SPEED = 4,
  GO_LOOK = 5,
  GO_TURN = 7,
  GO_AGAIN = 99,
};

// OPTION2's own state, cleared when it opens.
struct option2_screen {
  int state = GO_BUILD;
  int col = 0;
  int y = 0;
  // -1 until a row is picked; it is also the row window_menu starts on.
  int row = -1;
};
option2_screen go{};

// The report categories' menu, cleared when it opens.
struct report_popup {
  window_step state = WINDOW_DRAW;
  int col = 0;
  int y = 0;
  int row = -1;
  // Bit r is set for REPORT_NAMES[r]; each pick flips that bit.
  int16_t mask = 0;
};
report_popup rm{};

// The titled choice boxes share one routine body: build, then one choice.
struct choice_rec {
  window_step state = WINDOW_DRAW;
  int col = 0, y = 0;
};
choice_rec stop_choice, turn_choice, look_choice;

// Returns the picked index, or -1 when the pick is out of range or the box is still waiting.
int16_t choice_run(choice_rec& c, int id, int col, int y, int width, const char* title,
                   const char* const* texts, int count) {
  step_begin();
  if (step_enter(id)) {
    c.col = col;
    c.y = y;
    c.state = WINDOW_DRAW;
  }
  if (c.state == WINDOW_DRAW) {
    choice_box_open(c.col, c.y, width, count, title);
    for (int i = 0; i < count; ++i) {
      // The first choice sits 29 pixels below the box top, leaving room for the title; each
      // further choice is 19 pixels lower.
      text_put_centred(c.col + 1, c.y + 29 + 19 * i, texts[i], width, TEXT_MENU, 15);
      text_last_item_set(window_base + i, 1);
    }
    c.state = WINDOW_WAIT;
  }
  step_push();
  const int16_t r = window_menu(-1);
  if (!step_pop()) return -1;
  choice_box_close(c.col, c.y, width, count);
  step_end();
  return r >= 0 && r < count ? r : -1;
}

// The row count and each row's definition depend on whether the game runs in real time, so both
// are looked up on every call instead of stored.
int menu_rows() {
  return option_row_total(option_screen::OPTION2, option_real_time());
}

const option_def& row_def(int row) {
  return *option_row(option_screen::OPTION2, row, option_real_time());
}

void rows_draw() {
  for (int row = 0; row < menu_rows(); ++row) game_option_row_draw(go.col, go.y, row, true);
}

void menu_close() {
  menu_box_close(go.col, go.y, MENU_WIDTH, menu_rows());
  step_end();
}

}  // namespace

void game_option_row_draw(int col, int y, int row, bool first) {
  option_def_row_draw(row_def(row), col, y, row, first);
}

void game_option_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_game_option_menu)) {
    go = option2_screen{};
    go.col = col;
    go.y = y;
  }
  const int sub_col = go.col + OPTION_SUB_COL;
  // The sub-menu position is worked out only on entry, from go.row; this is why a pick returns at
  // once, so the next call places the sub-menu beside the newly chosen row.
  const int sub_y = go.row >= 0 ? option_sub_top(row_def(go.row), go.y, go.row) : 0;
  for (;;) {
    switch (go.state) {
      case GO_BUILD:
        menu_box_open(go.col, go.y, MENU_WIDTH, menu_rows());
        rows_draw();
        go.state = GO_SELECT;
        [[fallthrough]];
      case GO_SELECT: {
        step_push();
        const int16_t r = window_menu(go.row);
        if (!step_pop()) return;
        if (r < 0 || r >= menu_rows()) {
          menu_close();
          return;
        }
        go.row = r;
        const option_def& d = row_def(r);
        switch (d.sub) {
          case option_sub::REPORTS: go.state = GO_REPORTS; break;
          case option_sub::STOP: go.state = GO_STOP; break;
          case option_sub::INPUT: go.state = GO_SPEED; break;
          case option_sub::LOOK: go.state = GO_LOOK; break;
          case option_sub::TURN: go.state = GO_TURN; break;
          default:
            // A flag option is changed on the spot, without a sub-menu.
            option_flag_choose(d);
            go.state = GO_AGAIN;
            break;
        }
        // The sub-menus open beside the row just chosen.
        return;
      }
      case GO_REPORTS: {
        step_push();
        const int16_t m = report_menu(sub_col, sub_y, opt_block.report_mask);
        if (!step_pop()) return;
        // report_menu gives back the current mask whether it was changed or closed, so it is
        // stored either way.
        option_value_set(row_def(go.row), opt_block, m);
        go.state = GO_AGAIN;
        break;
      }
      case GO_STOP:
      case GO_TURN: {
        step_push();
        const int16_t k =
            go.state == GO_STOP ? game_stop_menu(sub_col, sub_y) : turn_stop_menu(sub_col, sub_y);
        if (!step_pop()) return;
        // A negative result means no choice was made, and the option keeps its value.
        if (k >= 0) option_value_set(row_def(go.row), opt_block, k);
        go.state = GO_AGAIN;
        break;
      }
      case GO_SPEED: {
        step_push();
        const option_def& d = row_def(go.row);
        const int16_t v = option_number_input(d, go.col, go.y, go.row);
        if (!step_pop()) return;
        // -1 from the number input leaves the option as it was.
        if (v != -1) option_value_set(d, opt_block, v);
        go.state = GO_AGAIN;
        break;
      }
      case GO_LOOK: {
        step_push();
        const int16_t v = fhighting_look_menu(sub_col, sub_y);
        if (!step_pop()) return;
        if (v >= 0) option_value_set(row_def(go.row), opt_block, v);
        go.state = GO_AGAIN;
        break;
      }
      default:
        // Redraws only the row just changed; a break closes the menu, otherwise it waits for the
        // next pick.
        game_option_row_draw(go.col, go.y, go.row);
        option_row_lit(go.row);
        if (ui_flags & UI_BREAK) {
          menu_close();
          return;
        }
        go.state = GO_SELECT;
        break;
    }
  }
}

// Stays open while rows are toggled: each toggle redraws only its row and returns the new mask; a
// pick outside the seven rows closes the box and ends the step.
int16_t report_menu(int col, int y, int mask) {
  step_begin();
  if (step_enter(ID_report_menu)) {
    rm = report_popup{};
    rm.col = col;
    rm.y = y;
    rm.mask = static_cast<int16_t>(mask);
  }
  if (rm.state == WINDOW_DRAW) {
    menu_box_open(rm.col, rm.y, 16, 7);
    for (int row = 0; row < 7; ++row)
      toggle_row_draw(row, rm.col, rm.y + 9 + 19 * row, REPORT_NAMES[row], rm.col + 11,
                      rm.mask & (1 << row), "しない", true);
    rm.state = WINDOW_WAIT;
  }
  step_push();
  const int16_t r = window_menu(rm.row);
  if (!step_pop()) return rm.mask;
  if (r < 0 || r >= 7) {
    menu_box_close(rm.col, rm.y, 16, 7);
    step_end();
    return rm.mask;
  }
  rm.row = r;
  rm.mask = static_cast<int16_t>(rm.mask ^ (1 << r));
  toggle_row_draw(r, rm.col, rm.y + 9 + 19 * r, REPORT_NAMES[r], rm.col + 11, rm.mask & (1 << r),
                  "しない", false);
  option_row_lit(r);
  return rm.mask;
}

int16_t game_stop_menu(int col, int y) {
  // The stop menu takes its title, texts and count from the stop option's definition: high − low +
  // 1 choices.
  const option_def& d = *option_def_of(option_sub::STOP);
  return choice_run(stop_choice, ID_game_stop_menu, col, y, 14, d.name, d.value_text,
                    d.high - d.low + 1);
}

int16_t turn_stop_menu(int col, int y) {
  return choice_run(turn_choice, ID_turn_stop_menu, col, y, 12, "ﾀｰﾝ進行方式", TURN_CHOICES, 4);
}

int16_t fhighting_look_menu(int col, int y) {
  // Static, so the texts and the pointers passed to choice_run outlive each call while the box
  // waits; they are rebuilt on every call.
  static char texts[5][24];
  static const char* rows[5];
  for (int i = 0; i < 5; ++i) {
    battle_view_text(texts[i], LOOK_VALUES[i]);
    rows[i] = texts[i];
  }
  const int16_t r =
      choice_run(look_choice, ID_fhighting_look_menu, col, y, 20, "戦闘モニター", rows, 5);
  // Turns the picked index into its stored value, the last choice giving 7; -1 passes through when
  // nothing was picked.
  return r >= 0 && r < 5 ? LOOK_VALUES[r] : -1;
}

}  // namespace vk
