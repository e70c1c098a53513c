// OPTION2: the reports shown, the stop interval, the speed, the battle displays, the ground-fire
// display, automatic orders and replenishment and the turn mode; with their sub-menus.
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "screens/option_screens.h"
#include "toolkit/number_input.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"

namespace vk {

namespace {

constexpr int MENU_WIDTH = 24;
constexpr int MENU_ROWS = 9;

enum Row : int {
  ROW_REPORTS = 0,
  ROW_STOP,
  ROW_SPEED,
  ROW_BOMB_VIEW,
  ROW_FIGHT_VIEW,
  ROW_AA_VIEW,
  ROW_ORDERS,
  ROW_REFILL,
  ROW_TURN,
};

const char* const ROW_NAMES[MENU_ROWS] = {"報告表示", "停止間隔", "進行速度",
                                          "爆撃表示", "戦闘表示", "対空砲火",
                                          "作戦指示", "補充指示", "ターン方式"};
const char* const REPORT_LETTERS[7] = {"発", "迎", "止", "戦", "墜", "昇", "射"};
const char* const REPORT_NAMES[7] = {"発見&確認", "迎撃", "中止&失敗", "戦闘&爆撃",
                                     "墜落&事故", "昇進", "発射&命中"};
const char* const STOP_NAMES[5] = {"連続", "１０分間隔", "３０分間隔", "１時間間隔", "状況変化"};
const char* const TURN_NAMES[4] = {"昼夜停止", "昼停止", "夜停止", "連続"};
const char* const TURN_CHOICES[4] = {"昼夜停止", "昼のみ停止", "夜のみ停止", "連続"};
const int16_t LOOK_VALUES[5] = {0, 1, 3, 5, 7};

enum : int {
  GO_BUILD = 0,
  GO_SELECT = 1,
  GO_REPORTS = 2,
  GO_STOP = 3,
  GO_SPEED = 4,
  GO_BOMB_VIEW = 5,
  GO_FIGHT_VIEW = 6,
  GO_TURN = 7,
  GO_AGAIN = 99,
};

int go_state = GO_BUILD;
int go_col = 0, go_y = 0;
int go_row = -1;

window_step rm_state = WINDOW_DRAW;
int rm_col = 0, rm_y = 0, rm_row = -1;
int16_t rm_mask = 0;

// The titled choice boxes share one routine body: build, then one choice.
struct choice_rec {
  window_step state = WINDOW_DRAW;
  int col = 0, y = 0;
};
choice_rec stop_choice, turn_choice, look_choice;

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
      text_put_centred(c.col + 1, c.y + 29 + 19 * i, texts[i], width, 8, 15);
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

void stop_nibble_set(bool high, int k) {
  if (high)
    opt_block.stop_mode = static_cast<uint8_t>((opt_block.stop_mode & 0x0F) | (k & 0x0F) << 4);
  else
    opt_block.stop_mode = static_cast<uint8_t>((opt_block.stop_mode & 0xF0) | (k & 0x0F));
}

void view_bits_set(int shift, int v) {
  const uint8_t mask = static_cast<uint8_t>(7 << shift);
  opt_block.battle_view =
      static_cast<uint8_t>((opt_block.battle_view & ~mask) | ((v & 7) << shift));
}

void rows_draw() {
  for (int row = 0; row < MENU_ROWS; ++row) game_option_row_draw(go_col, go_y, row, true);
}

}  // namespace

void game_option_row_draw(int col, int y, int row, bool first) {
  const int ty = y + 8 + 19 * row;
  option_row_begin(row, col + 1, ty, ROW_NAMES[row], first);
  const int entry = window_base + row;
  char text[24];
  switch (row) {
    case ROW_REPORTS:
      for (int k = 0; k < 7; ++k)
        option_value_put(row, col + 10 + 2 * k, ty, REPORT_LETTERS[k],
                         opt_block.report_mask & (1 << k) ? 15 : TEXT_GREYED);
      break;
    case ROW_STOP: {
      const int k = opt_block.stop_mode & 7;
      text_put_centred(col + 10, ty, k < 5 ? STOP_NAMES[k] : "", 12, 8, 15);
      text_last_label_add(entry);
      break;
    }
    case ROW_SPEED:
      num_draw_wide(col + 14, ty, opt_block.game_speed, 2, 8, 15);
      text_last_label_add(entry);
      break;
    case ROW_BOMB_VIEW:
    case ROW_FIGHT_VIEW:
      battle_view_text(text, opt_block.battle_view >> (row == ROW_BOMB_VIEW ? 0 : 4));
      text_put_centred(col + 10, ty, text, 14, 8, 15);
      text_last_label_add(entry);
      break;
    case ROW_AA_VIEW:
      option_value_put(row, col + 12, ty,
                       opt_block.battle_view & AA_VIEW_ON ? "簡易表示する" : "表示しない", 15);
      break;
    case ROW_ORDERS:
      option_value_put(row, col + 14, ty, opt_block.order_flags & ORDERS_AUTO ? "自動" : "する",
                       15);
      break;
    case ROW_REFILL:
      option_value_put(row, col + 14, ty, opt_block.order_flags & REFILL_AUTO ? "自動" : "指示",
                       15);
      break;
    default:
      option_value_put(row, col + 14, ty, TURN_NAMES[(opt_block.stop_mode >> 4) & 3], 15);
      break;
  }
}

void game_option_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_game_option_menu)) {
    go_col = col;
    go_y = y;
    go_row = -1;
    go_state = GO_BUILD;
  }
  const int sub_col = go_col + 10;
  const int sub_y = go_y + 19 * go_row - 10;
  for (;;) {
    switch (go_state) {
      case GO_BUILD:
        menu_box_open(go_col, go_y, MENU_WIDTH, MENU_ROWS);
        rows_draw();
        go_state = GO_SELECT;
        [[fallthrough]];
      case GO_SELECT: {
        step_push();
        const int16_t r = window_menu(go_row);
        if (!step_pop()) return;
        if (r < 0 || r >= MENU_ROWS) {
          menu_box_close(go_col, go_y, MENU_WIDTH, MENU_ROWS);
          step_end();
          return;
        }
        go_row = r;
        switch (r) {
          case ROW_REPORTS: go_state = GO_REPORTS; break;
          case ROW_STOP: go_state = GO_STOP; break;
          case ROW_SPEED: go_state = GO_SPEED; break;
          case ROW_BOMB_VIEW: go_state = GO_BOMB_VIEW; break;
          case ROW_FIGHT_VIEW: go_state = GO_FIGHT_VIEW; break;
          case ROW_TURN: go_state = GO_TURN; break;
          case ROW_AA_VIEW:
            opt_block.battle_view ^= AA_VIEW_ON;
            go_state = GO_AGAIN;
            break;
          case ROW_ORDERS:
            opt_block.order_flags ^= ORDERS_AUTO;
            go_state = GO_AGAIN;
            break;
          default:
            opt_block.order_flags ^= REFILL_AUTO;
            go_state = GO_AGAIN;
            break;
        }
        // The sub-menus open beside the row just chosen.
        return;
      }
      case GO_REPORTS: {
        step_push();
        const int16_t m = report_menu(sub_col, sub_y, opt_block.report_mask);
        if (!step_pop()) return;
        opt_block.report_mask = static_cast<uint8_t>(m);
        go_state = GO_AGAIN;
        break;
      }
      case GO_STOP:
      case GO_TURN: {
        step_push();
        const int16_t k =
            go_state == GO_STOP ? game_stop_menu(sub_col, sub_y) : turn_stop_menu(sub_col, sub_y);
        if (!step_pop()) return;
        if (k >= 0) stop_nibble_set(go_state == GO_TURN, k);
        go_state = GO_AGAIN;
        break;
      }
      case GO_SPEED: {
        step_push();
        const int16_t v =
            def_suji_input(go_col + 24, go_y + 28, opt_block.game_speed, 10, 0, "進行速度");
        if (!step_pop()) return;
        if (v != -1) opt_block.game_speed = static_cast<uint8_t>(v);
        go_state = GO_AGAIN;
        break;
      }
      case GO_BOMB_VIEW:
      case GO_FIGHT_VIEW: {
        step_push();
        const int16_t v = fhighting_look_menu(sub_col, sub_y);
        if (!step_pop()) return;
        if (v >= 0) view_bits_set(go_state == GO_BOMB_VIEW ? 0 : 4, v);
        go_state = GO_AGAIN;
        break;
      }
      default:
        game_option_row_draw(go_col, go_y, go_row);
        option_row_lit(go_row);
        if (ui_flags & UI_BREAK) {
          menu_box_close(go_col, go_y, MENU_WIDTH, MENU_ROWS);
          step_end();
          return;
        }
        go_state = GO_SELECT;
        break;
    }
  }
}

int16_t report_menu(int col, int y, int mask) {
  step_begin();
  if (step_enter(ID_report_menu)) {
    rm_col = col;
    rm_y = y;
    rm_mask = static_cast<int16_t>(mask);
    rm_row = -1;
    rm_state = WINDOW_DRAW;
  }
  if (rm_state == WINDOW_DRAW) {
    menu_box_open(rm_col, rm_y, 16, 7);
    for (int row = 0; row < 7; ++row)
      toggle_row_draw(row, rm_col, rm_y + 9 + 19 * row, REPORT_NAMES[row], rm_col + 11,
                      rm_mask & (1 << row), "しない", true);
    rm_state = WINDOW_WAIT;
  }
  step_push();
  const int16_t r = window_menu(rm_row);
  if (!step_pop()) return rm_mask;
  if (r < 0 || r >= 7) {
    menu_box_close(rm_col, rm_y, 16, 7);
    step_end();
    return rm_mask;
  }
  rm_row = r;
  rm_mask = static_cast<int16_t>(rm_mask ^ (1 << r));
  toggle_row_draw(r, rm_col, rm_y + 9 + 19 * r, REPORT_NAMES[r], rm_col + 11, rm_mask & (1 << r),
                  "しない", false);
  option_row_lit(r);
  return rm_mask;
}

int16_t game_stop_menu(int col, int y) {
  return choice_run(stop_choice, ID_game_stop_menu, col, y, 14, "停止間隔", STOP_NAMES, 5);
}

int16_t turn_stop_menu(int col, int y) {
  return choice_run(turn_choice, ID_turn_stop_menu, col, y, 12, "ﾀｰﾝ進行方式", TURN_CHOICES, 4);
}

int16_t fhighting_look_menu(int col, int y) {
  static char texts[5][24];
  static const char* rows[5];
  for (int i = 0; i < 5; ++i) {
    battle_view_text(texts[i], LOOK_VALUES[i]);
    rows[i] = texts[i];
  }
  const int16_t r =
      choice_run(look_choice, ID_fhighting_look_menu, col, y, 20, "戦闘モニター", rows, 5);
  return r >= 0 && r < 5 ? LOOK_VALUES[r] : -1;
}

}  // namespace vk
