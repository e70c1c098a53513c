// The planning bar's commands: the map entries and toolbar, GO with its start pop-up, the lists,
// options, replenishment and save screens, EXIT and the about box; and the way to the results
// when the end check closes the map.
#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "flow/mode_loop.h"
#include "flow/phases.h"
#include "flow/save_slots.h"
#include "mapview/common_menus.h"
#include "mapview/map_bars.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "mapview/mapview_seam.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/search.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Planning bar items by window-table entry.
enum : int {
  // Planning items follow the MAP_SCREEN_ITEMS map entries: BAR_TOOL_ITEMS toolbar entries, then
  // GO and the bar's words; the asserts keep EXIT and CAPTION where the shared bar layout puts
  // them.
  AON_TOOLS = MAP_SCREEN_ITEMS,
  AON_GO = AON_TOOLS + BAR_TOOL_ITEMS,
  AON_LIST,
  AON_OPTION1,
  AON_OPTION2,
  AON_UNIT,
  AON_SAVE,
  AON_BLANK,
  AON_EXIT,
  AON_CAPTION,
};
static_assert(AON_EXIT == AON_GO + SETUP_BAR_WORDS + BAR_ITEM_EXIT);
static_assert(AON_CAPTION == AON_GO + SETUP_BAR_WORDS + BAR_ITEM_CAPTION);
constexpr int POPUP_Y = 16;

enum : int16_t { AON_RUN, AON_WINDOWS };
// The planning bar's command, set when it starts.
struct aon_bar {
  int16_t state = AON_RUN;
  int16_t item = -1;
  int16_t col = 0;
};
// Kept across calls so that a resumed step finds its item and column.
aon_bar aon{};
picked_chain aon_windows{};

enum : int16_t { START_OPEN, START_WAIT };
constexpr int START_WIDTH = 14;
// The start pop-up's own state, cleared when it opens.
struct start_popup {
  int16_t state = START_OPEN;
  int16_t col = 0;
  int16_t y = 0;
  int16_t rows = 1;
};
start_popup start{};

// The save pop-up's place, set when it opens.
struct save_popup {
  int16_t col = 0;
  int16_t y = 0;
};
save_popup save{};

// Row 0 goes on in MODE_MAIN; rows 1 and 2, shown only in the developer's case, go to MODE_ENDING,
// row 2 first marking the player's side defeated.
const char* const START_ROWS[3] = {"ゲーム進行", "勝利", "負ける"};

// Runs the bar's command of `item` as the current child; the caller pushes only for items that
// have one.
void aon_command(int item, int col) {
  // Entries below AON_TOOLS are the map screen's own; a toolbar entry passes its index within the
  // toolbar.
  if (item >= 0 && item < AON_TOOLS) {
    map_select2(item);
  } else if (item < AON_GO) {
    map_select(item - AON_TOOLS);
  } else {
    switch (item) {
      case AON_GO: start_menu(col, POPUP_Y); break;
      case AON_LIST: list_menu(col, POPUP_Y); break;
      case AON_OPTION1: option_menu(col, POPUP_Y); break;
      case AON_OPTION2: game_option_menu(col, POPUP_Y); break;
      case AON_UNIT: fillup_menu(col, POPUP_Y); break;
      case AON_SAVE: save_menu(col, POPUP_Y); break;
      case AON_EXIT: exit_menu(); break;
      case AON_CAPTION: qb_logo(); break;
      default: break;
    }
  }
}

}  // namespace

void menu_aon(int item) {
  step_begin();
  if (step_enter(ID_menu_aon)) {
    aon = aon_bar{};
    aon.item = static_cast<int16_t>(item);
    int x = 0;
    window_rect_pos_get(window_base + item, &x, nullptr);
    // Pixel x to text column: an x of 200 gives column 25, where the pop-up opens.
    aon.col = static_cast<int16_t>(x / 8);
    // Cleared so that only the command's own redraw requests are acted on below.
    ui_flags = 0;
  }
  switch (aon.state) {
    case AON_RUN:
      // The blank entry and out-of-range items run nothing but still serve the picked windows.
      if (aon.item != AON_BLANK && aon.item >= 0 && aon.item <= AON_CAPTION) {
        step_push();
        aon_command(aon.item, aon.col);
        if (!step_pop()) return;
      }
      // A command that chose a new mode ends the bar at once, without redraws or windows.
      if (next_mode != 0) {
        step_end();
        return;
      }
      if (ui_flags & UI_REDRAW_MAP) map_pane_redraw();
      if (ui_flags & UI_REDRAW_SUB) sub_map_draw();
      aon_windows.open = false;
      aon.state = AON_WINDOWS;
      [[fallthrough]];
    case AON_WINDOWS:
      // Returns until the picked windows are done; the kept state brings the next call back here.
      if (!picked_windows_serve(aon_windows, 0)) return;
      step_end();
      return;
    default: step_end(); return;
  }
}

int16_t start_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_start_menu)) {
    start = start_popup{};
    start.col = static_cast<int16_t>(col);
    start.y = static_cast<int16_t>(y);
  }
  switch (start.state) {
    case START_OPEN:
      // The developer's way to a result, with exactly Shift and Ctrl held.
      start.rows =
          (opt_block.sound_flags & DEV_MODE) && key_mod_get() == (KEY_MOD_SHIFT | KEY_MOD_CTRL) ? 3
                                                                                                : 1;
      menu_box_open(start.col, start.y, START_WIDTH, start.rows);
      for (int row = 0; row < start.rows; ++row) {
        text_put_centred(start.col + 1, start.y + 9 + 19 * row, START_ROWS[row], START_WIDTH,
                         TEXT_MENU, 15);
        // Each row becomes entry window_base + row, so the menu's choice is compared with the row
        // count below.
        text_last_item_set(window_base + row, 1);
      }
      start.state = START_WAIT;
      [[fallthrough]];
    case START_WAIT: {
      step_push();
      const int16_t choice = window_menu(-1);
      if (!step_pop()) return -1;
      menu_box_close(start.col, start.y, START_WIDTH, start.rows);
      // A negative result or an entry past the shown rows counts as a cancel.
      if (choice < 0 || choice >= start.rows) {
        step_end();
        return -1;
      }
      const int16_t mode = choice == 0 ? MODE_MAIN : MODE_ENDING;
      const int side = opt_block.player_side;
      // side is 1-based; the defeat is dated the day after the current day count.
      if (choice == 2 && side >= 1 && side <= SIDE_COUNT)
        side_table[side - 1].defeated = static_cast<uint8_t>(map_hdr.day_count + 1);
      // With every plan shown, the radar and sight rings are turned off and the map redrawn
      // without marks before leaving.
      if (opt_block.view_flags & VIEW_ALL_PLANS) {
        opt_block.view_flags &= static_cast<uint8_t>(~(VIEW_RADAR_RINGS | VIEW_SIGHT_RINGS));
        toolbar_draw(0x10);
        blink_set(BLINK_OFF);
        hex_marks_clear();
        main_map_draw();
      }
      if (!(opt_block.sound_flags & (SOUND_BGM_OFF | SOUND_BGM_NONE))) music_stop_hook();
      wait_delay(300);
      view_save_hook();
      view_origin_save();
      // next_mode is set last; menu_aon sees it and ends without its redraws.
      next_mode = mode;
      step_end();
      return 0;
    }
    default: step_end(); return -1;
  }
}

void save_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_save_menu)) {
    save = save_popup{static_cast<int16_t>(col), static_cast<int16_t>(y)};
  }
  const int16_t drive = drive_select(save.col, save.y + 20);
  step_push();
  // A map with camp set is saved by the campaign writer, any other by the plain one.
  if (map_hdr.camp != 0)
    camp_map_save(drive);
  else
    map_save(drive);
  if (!step_pop()) return;
  step_end();
}

// Goes to the results without the start pop-up: the view's origin is kept, the screen faded and
// cleared and the palette restored before next_mode is set.
void game_end_request() {
  view_origin_save();
  palette_fade_out(150);
  page_clear();
  palette_set_base();
  next_mode = MODE_ENDING;
}

}  // namespace vk
