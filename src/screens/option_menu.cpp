// OPTION1: sound, the map's look and line-map content, the display time of the reports and the
// search switch; with the two toggle menus of the line map.
#include <cstring>

#include "engine/step.h"
#include "flow/flow_seam.h"
#include "mapview/line_map.h"
#include "mapview/mapview_seam.h"
#include "screens/option_screens.h"
#include "toolkit/number_input.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

namespace {

constexpr int MENU_WIDTH = 24;

enum Row : int {
  ROW_SE = 0,
  ROW_CALL,
  ROW_BGM,
  ROW_HEX_FRAME,
  ROW_CLOUDS,
  ROW_LINE_FEATURES,
  ROW_LINE_LABELS,
  ROW_DISPLAY_TIME,
  ROW_SEARCH,
};

const char* const ROW_NAMES[9] = {"効果音", "呼出し音",         "ＢＧＭ",   "ヘックス枠", "雲表示",
                                  "線地図", "線地図の内容表示", "表示時間", "索敵"};
const char* const FEATURE_LETTERS[7] = {"岸", "建", "森", "丘", "山", "道", "鉄"};
const char* const FEATURE_NAMES[7] = {"海岸", "建物", "緑地帯", "丘陵", "山脈", "道路", "鉄道"};
const char* const LABEL_NAMES[5] = {"残像", "部隊名", "兵器名", "陣地名", "建物"};

enum : int {
  OM_BUILD = 0,
  OM_SELECT = 1,
  OM_FEATURES = 2,
  OM_LABELS = 3,
  OM_INPUT = 4,
  OM_AGAIN = 99
};

int om_state = OM_BUILD;
int om_col = 0, om_y = 0;
int om_rows = 9;
int om_row = -1;
uint8_t om_features = 0;

window_step lf_state = WINDOW_DRAW;
int lf_col = 0, lf_y = 0, lf_row = -1;
window_step ln_state = WINDOW_DRAW;
int ln_col = 0, ln_y = 0, ln_row = -1;

const char* on_off(bool on) {
  return on ? "あり" : "なし";
}

// The map must be drawn again after a change of its look: the main pane unless it shows the
// line map, the sub map unless the main pane shows the detail view.
void map_look_changed() {
  ui_flags |= UI_BREAK;
  if (!(opt_block.view_flags & VIEW_LINE_MAP)) ui_flags |= UI_REDRAW_MAP;
  if (!(opt_block.view_flags & VIEW_DETAIL)) ui_flags |= UI_REDRAW_SUB;
}

void toggle(uint8_t& field, uint8_t bit) {
  field ^= bit;
}

// The choice of a row that changes at once; false for the rows with a sub-menu or input.
bool row_choose(int row) {
  switch (row) {
    case ROW_SE: toggle(opt_block.sound_flags, SOUND_SE_OFF); return true;
    case ROW_CALL: toggle(opt_block.sound_flags, SOUND_CALL_OFF); return true;
    case ROW_BGM:
      if (opt_block.sound_flags & SOUND_BGM_NONE) {
        beep(1);
        return true;
      }
      toggle(opt_block.sound_flags, SOUND_BGM_OFF);
      if (opt_block.sound_flags & SOUND_BGM_OFF)
        music_stop();
      else
        music_resume();
      return true;
    case ROW_HEX_FRAME:
      toggle(opt_block.map_options, MAP_HEX_FRAME);
      map_look_changed();
      return true;
    case ROW_CLOUDS:
      toggle(opt_block.map_options, MAP_CLOUDS_OFF);
      map_look_changed();
      return true;
    case ROW_SEARCH:
      if (map_hdr.camp != 0) {
        beep(1);
        return true;
      }
      toggle(opt_block.map_options, MAP_SEARCH_OFF);
      ui_flags |= UI_BREAK | UI_REDRAW_MAP;
      if (!(opt_block.view_flags & VIEW_DETAIL)) ui_flags |= UI_REDRAW_SUB;
      return true;
    default: return false;
  }
}

void rows_draw(bool first) {
  for (int row = 0; row < om_rows; ++row) option_row_draw(om_col, om_y, row, first);
}

void menu_close() {
  menu_box_close(om_col, om_y, MENU_WIDTH, om_rows);
  step_end();
}

}  // namespace

int option_row_count() {
  return std::memcmp(opt_block.mode_tag, "ml", 2) == 0 ? 8 : 9;
}

void option_row_draw(int col, int y, int row, bool first) {
  const int ty = y + 8 + 19 * row;
  option_row_begin(row, col + 1, ty, ROW_NAMES[row], first);
  const int v = col + 14;
  const uint8_t sound = opt_block.sound_flags;
  const uint8_t map = opt_block.map_options;
  switch (row) {
    case ROW_SE: option_value_put(row, v, ty, on_off(!(sound & SOUND_SE_OFF)), 15); break;
    case ROW_CALL: option_value_put(row, v, ty, on_off(!(sound & SOUND_CALL_OFF)), 15); break;
    case ROW_BGM:
      if (sound & SOUND_BGM_NONE)
        option_value_put(row, v, ty, "なし", 10);
      else
        option_value_put(row, v, ty, on_off(!(sound & SOUND_BGM_OFF)), 15);
      break;
    case ROW_HEX_FRAME: option_value_put(row, v, ty, on_off(map & MAP_HEX_FRAME), 15); break;
    case ROW_CLOUDS: option_value_put(row, v, ty, on_off(!(map & MAP_CLOUDS_OFF)), 15); break;
    case ROW_LINE_FEATURES:
      for (int k = 0; k < 7; ++k) {
        const bool on = opt_block.line_map_features & (2 << k);
        option_value_put(row, col + 10 + 2 * k, ty, FEATURE_LETTERS[k], on ? 15 : TEXT_GREYED);
      }
      break;
    case ROW_DISPLAY_TIME:
      num_draw_wide(v, ty, opt_block.display_time, 2, 8, 15);
      text_last_label_add(window_base + row);
      break;
    case ROW_SEARCH:
      option_value_put(row, v, ty, on_off(!(map & MAP_SEARCH_OFF)), map_hdr.camp != 0 ? 10 : 15);
      break;
    default: break;
  }
}

void option_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_option_menu)) {
    om_col = col;
    om_y = y;
    om_row = -1;
    om_state = OM_BUILD;
  }
  for (;;) {
    switch (om_state) {
      case OM_BUILD:
        om_rows = option_row_count();
        menu_box_open(om_col, om_y, MENU_WIDTH, om_rows);
        rows_draw(true);
        om_state = OM_SELECT;
        [[fallthrough]];
      case OM_SELECT: {
        step_push();
        const int16_t r = window_menu(om_row);
        if (!step_pop()) return;
        if (r < 0 || r >= om_rows) {
          menu_close();
          return;
        }
        om_row = r;
        if (r == ROW_LINE_FEATURES) {
          om_features = opt_block.line_map_features;
          om_state = OM_FEATURES;
          break;
        }
        if (r == ROW_LINE_LABELS) {
          om_state = OM_LABELS;
          break;
        }
        if (r == ROW_DISPLAY_TIME) {
          om_state = OM_INPUT;
          break;
        }
        row_choose(r);
        om_state = OM_AGAIN;
        break;
      }
      case OM_FEATURES:
        step_push();
        line_flag_menu(om_col + 10, om_y + 20);
        if (!step_pop()) return;
        if (opt_block.line_map_features != om_features && (opt_block.view_flags & VIEW_LINE_MAP))
          ui_flags |= UI_BREAK | UI_REDRAW_MAP;
        om_state = OM_AGAIN;
        break;
      case OM_LABELS:
        step_push();
        line_name_menu(om_col + 10, om_y + 104);
        if (!step_pop()) return;
        om_state = OM_AGAIN;
        break;
      case OM_INPUT: {
        step_push();
        const int16_t v =
            def_suji_input(om_col + 24, om_y + 123, opt_block.display_time, 10, 1, "表示時間");
        if (!step_pop()) return;
        if (v != -1) opt_block.display_time = static_cast<uint8_t>(v);
        om_state = OM_AGAIN;
        break;
      }
      default:
        // After a choice: the row with its new value, lit; the box closes when asked to.
        option_row_draw(om_col, om_y, om_row);
        option_row_lit(om_row);
        if (ui_flags & UI_BREAK) {
          menu_close();
          return;
        }
        om_state = OM_SELECT;
        break;
    }
  }
}

void line_flag_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_line_flag_menu)) {
    lf_col = col;
    lf_y = y;
    lf_row = -1;
    lf_state = WINDOW_DRAW;
  }
  if (lf_state == WINDOW_DRAW) {
    menu_box_open(lf_col, lf_y, 14, 7);
    for (int row = 0; row < 7; ++row)
      toggle_row_draw(row, lf_col, lf_y + 9 + 19 * row, FEATURE_NAMES[row], lf_col + 9,
                      opt_block.line_map_features & (2 << row), "なし", true);
    lf_state = WINDOW_WAIT;
  }
  step_push();
  const int16_t r = window_menu(lf_row);
  if (!step_pop()) return;
  if (r < 0 || r >= 7) {
    // The line map's outlines follow the layers, so its precomputed data is made again.
    line_map_render(0, 0, 0, 0, 0, 0, opt_block.line_map_features, LINE_PRECOMPUTE);
    menu_box_close(lf_col, lf_y, 14, 7);
    step_end();
    return;
  }
  lf_row = r;
  opt_block.line_map_features ^= static_cast<uint8_t>(2 << r);
  toggle_row_draw(r, lf_col, lf_y + 9 + 19 * r, FEATURE_NAMES[r], lf_col + 9,
                  opt_block.line_map_features & (2 << r), "なし", false);
  option_row_lit(r);
}

void line_name_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_line_name_menu)) {
    ln_col = col;
    ln_y = y;
    ln_row = -1;
    ln_state = WINDOW_DRAW;
  }
  if (ln_state == WINDOW_DRAW) {
    menu_box_open(ln_col, ln_y, 13, 5);
    for (int row = 0; row < 5; ++row)
      toggle_row_draw(row, ln_col, ln_y + 9 + 19 * row, LABEL_NAMES[row], ln_col + 9,
                      opt_block.line_map_labels & (1 << row), "なし", true);
    ln_state = WINDOW_WAIT;
  }
  step_push();
  const int16_t r = window_menu(ln_row);
  if (!step_pop()) return;
  if (r < 0 || r >= 5) {
    menu_box_close(ln_col, ln_y, 13, 5);
    step_end();
    return;
  }
  ln_row = r;
  if (opt_block.view_flags & VIEW_LINE_MAP) ui_flags |= UI_BREAK | UI_REDRAW_MAP;
  opt_block.line_map_labels ^= static_cast<uint8_t>(1 << r);
  toggle_row_draw(r, ln_col, ln_y + 9 + 19 * r, LABEL_NAMES[r], ln_col + 9,
                  opt_block.line_map_labels & (1 << r), "なし", false);
  option_row_lit(r);
}

}  // namespace vk
