// OPTION1: sound, the map's look and line-map content, the display time of the reports and the
// search switch, its rows drawn from the option list; with the two toggle menus of the line map.
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "mapview/line_map.h"
#include "mapview/mapview_seam.h"
#include "screens/option_screens.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

namespace {

// Width of OPTION1's box; menu_menu_box_open and menu_close pass the same value, so the box closes
// over exactly the area it opened.
constexpr int MENU_WIDTH = 24;

// Row r of the layer sub-menu shows and flips bit (2 << r) of line_map_features, so row 0 is bit
// 0x02 and row 6 is bit 0x80; bit 0x01 is never touched here.
const char* const FEATURE_NAMES[7] = {"海岸", "建物", "緑地帯", "丘陵", "山脈", "道路", "鉄道"};
// Row r of the label sub-menu shows and flips bit (1 << r) of line_map_labels, bits 0x01 to 0x10.
const char* const LABEL_NAMES[5] = {"残像", "部隊名", "兵器名", "陣地名", "建物"};

// States of option_menu's loop; OM_AGAIN is handled by the default case, which redraws the chosen
// row and then returns to OM_SELECT.
enum : int {
  OM_BUILD = 0,
  OM_SELECT = 1,
  OM_FEATURES = 2,
  OM_LABELS = 3,
  OM_INPUT = 4,
  OM_AGAIN = 99
};

// OPTION1's own state, cleared when it opens.
struct option1_screen {
  int state = OM_BUILD;
  int col = 0;
  int y = 0;
  int rows = 0;
  // The last row chosen, -1 before any choice; it is handed to window_menu each time the selection
  // resumes.
  int row = -1;
  // line_map_features as it was before the layer sub-menu opened, compared after it closes to tell
  // whether anything changed.
  uint8_t features = 0;
};
option1_screen om{};

// A sub-menu of the line map's rows, cleared when it opens: the layers' (lf) and the labels' (ln).
struct line_popup {
  window_step state = WINDOW_DRAW;
  int col = 0;
  int y = 0;
  int row = -1;
};
line_popup lf{}, ln{};

// Rows are looked up in the current phase, so one row number can mean different settings in the
// real-time and planning phases.
const option_def& row_def(int row) {
  return *option_row(option_screen::OPTION1, row, option_real_time());
}

void rows_draw(bool first) {
  for (int row = 0; row < om.rows; ++row) option_row_draw(om.col, om.y, row, first);
}

void menu_close() {
  menu_box_close(om.col, om.y, MENU_WIDTH, om.rows);
  step_end();
}

}  // namespace

int option_row_count() {
  return option_row_total(option_screen::OPTION1, option_real_time());
}

void option_row_draw(int col, int y, int row, bool first) {
  option_def_row_draw(row_def(row), col, y, row, first);
}

// Step routine. Each nested routine runs between step_push and step_pop; when step_pop reports
// false, the call returns. Because om keeps the state, the next call resumes at the same point.
void option_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_option_menu)) {
    om = option1_screen{};
    om.col = col;
    om.y = y;
  }
  for (;;) {
    switch (om.state) {
      case OM_BUILD:
        // The count is taken when the box is built, and every later row index is checked against
        // it.
        om.rows = option_row_count();
        menu_box_open(om.col, om.y, MENU_WIDTH, om.rows);
        rows_draw(true);
        om.state = OM_SELECT;
        [[fallthrough]];
      case OM_SELECT: {
        step_push();
        const int16_t r = window_menu(om.row);
        if (!step_pop()) return;
        // Any result outside the rows closes the whole menu.
        if (r < 0 || r >= om.rows) {
          menu_close();
          return;
        }
        om.row = r;
        const option_def& d = row_def(r);
        // FEATURES, LABELS and INPUT rows open their own sub-menu. Every other row is a switch,
        // flipped in place by option_flag_choose.
        switch (d.sub) {
          case option_sub::FEATURES:
            om.features = opt_block.line_map_features;
            om.state = OM_FEATURES;
            break;
          case option_sub::LABELS: om.state = OM_LABELS; break;
          case option_sub::INPUT: om.state = OM_INPUT; break;
          default:
            option_flag_choose(d);
            om.state = OM_AGAIN;
            break;
        }
        break;
      }
      case OM_FEATURES:
        step_push();
        line_flag_menu(om.col + OPTION_SUB_COL, option_sub_top(row_def(om.row), om.y, om.row));
        if (!step_pop()) return;
        // A redraw is asked for only when the line map is showing and the layers really differ.
        // Flipping a layer twice leaves features equal, so nothing is redrawn.
        if (opt_block.line_map_features != om.features && (opt_block.view_flags & VIEW_LINE_MAP))
          ui_flags |= UI_BREAK | UI_REDRAW_MAP;
        om.state = OM_AGAIN;
        break;
      case OM_LABELS:
        step_push();
        line_name_menu(om.col + OPTION_SUB_COL, option_sub_top(row_def(om.row), om.y, om.row));
        if (!step_pop()) return;
        om.state = OM_AGAIN;
        break;
      case OM_INPUT: {
        step_push();
        const option_def& d = row_def(om.row);
        const int16_t v = option_number_input(d, om.col, om.y, om.row);
        if (!step_pop()) return;
        // -1 means no value was typed, and the setting is left as it was.
        if (v != -1) option_value_set(d, opt_block, v);
        om.state = OM_AGAIN;
        break;
      }
      default:
        // After a choice: the row with its new value, lit; the box closes when asked to.
        option_row_draw(om.col, om.y, om.row);
        option_row_lit(om.row);
        // UI_BREAK may have been set by option_flag_choose or a sub-menu. It ends the menu here so
        // the map can be drawn again.
        if (ui_flags & UI_BREAK) {
          menu_close();
          return;
        }
        om.state = OM_SELECT;
        break;
    }
  }
}

// Step routine over a 14-wide, 7-row box. Row r sits at text y lf.y + 9 + 19 * r, so row 2 is at
// lf.y + 47.
void line_flag_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_line_flag_menu)) {
    lf = line_popup{};
    lf.col = col;
    lf.y = y;
  }
  if (lf.state == WINDOW_DRAW) {
    menu_box_open(lf.col, lf.y, 14, 7);
    for (int row = 0; row < 7; ++row)
      toggle_row_draw(row, lf.col, lf.y + 9 + 19 * row, FEATURE_NAMES[row], lf.col + 9,
                      opt_block.line_map_features & (2 << row), "なし", true);
    lf.state = WINDOW_WAIT;
  }
  step_push();
  const int16_t r = window_menu(lf.row);
  if (!step_pop()) return;
  // A result outside the seven rows closes the sub-menu. Only then is the line map's precomputed
  // data rebuilt, once, for all the flips made.
  if (r < 0 || r >= 7) {
    // The line map's outlines follow the layers, so its precomputed data is made again.
    line_map_render(0, 0, 0, 0, 0, 0, opt_block.line_map_features, LINE_PRECOMPUTE);
    menu_box_close(lf.col, lf.y, 14, 7);
    step_end();
    return;
  }
  lf.row = r;
  // Row 3, for example, flips bit 0x10; the row is then redrawn with its new state and lit.
  opt_block.line_map_features ^= static_cast<uint8_t>(2 << r);
  toggle_row_draw(r, lf.col, lf.y + 9 + 19 * r, FEATURE_NAMES[r], lf.col + 9,
                  opt_block.line_map_features & (2 << r), "なし", false);
  option_row_lit(r);
}

void line_name_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_line_name_menu)) {
    ln = line_popup{};
    ln.col = col;
    ln.y = y;
  }
  if (ln.state == WINDOW_DRAW) {
    menu_box_open(ln.col, ln.y, 13, 5);
    for (int row = 0; row < 5; ++row)
      toggle_row_draw(row, ln.col, ln.y + 9 + 19 * row, LABEL_NAMES[row], ln.col + 9,
                      opt_block.line_map_labels & (1 << row), "なし", true);
    ln.state = WINDOW_WAIT;
  }
  step_push();
  const int16_t r = window_menu(ln.row);
  if (!step_pop()) return;
  // Any result outside the five rows closes the box and ends the routine.
  if (r < 0 || r >= 5) {
    menu_box_close(ln.col, ln.y, 13, 5);
    step_end();
    return;
  }
  ln.row = r;
  // Unlike the layer menu, a redraw is asked for on every flip while the line map is showing, even
  // if a later flip undoes it.
  if (opt_block.view_flags & VIEW_LINE_MAP) ui_flags |= UI_BREAK | UI_REDRAW_MAP;
  opt_block.line_map_labels ^= static_cast<uint8_t>(1 << r);
  toggle_row_draw(r, ln.col, ln.y + 9 + 19 * r, LABEL_NAMES[r], ln.col + 9,
                  opt_block.line_map_labels & (1 << r), "なし", false);
  option_row_lit(r);
}

}  // namespace vk
