// The two bars of the title screen: MAP/CAMP before a scenario is loaded, START/LIST/OPTION1/
// OPTION2 once a side is chosen; the start pop-up, the start of the game and the EXIT pop-up
// that every set-up screen shares.
#include "engine/engine_seam.h"
#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "flow/mode_loop.h"
#include "flow/phases.h"
#include "flow/title.h"
#include "mapview/common_menus.h"
#include "mapview/map_bars.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "mapview/mapview_seam.h"
#include "mapview/tile_map.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/search.h"

namespace vk {

namespace {

constexpr int POPUP_Y = 16;
constexpr int ROW_BOX = 1;
constexpr uint8_t VIEW_KEPT = 0x0F;  // scale and line map stay; the overlays go

// Both bars follow the map entries: the toolbar, the words, EXIT and the caption.
constexpr int BAR_FLAGS = BAR_EXIT | BAR_TOOLS;
// Window-table entries of the MAP/CAMP bar.
constexpr char AONS_WORDS[] = "MAP CAMP";
enum aons_entry : int {
  AONS_TOOLS = MAP_SCREEN_ITEMS,
  AONS_MAP = AONS_TOOLS + BAR_TOOL_ITEMS,
  AONS_CAMP,
  AONS_EXIT,
  AONS_ABOUT,
};
static_assert(AONS_EXIT == AONS_MAP + top_bar_words(AONS_WORDS) + BAR_ITEM_EXIT);
static_assert(AONS_ABOUT == AONS_MAP + top_bar_words(AONS_WORDS) + BAR_ITEM_CAPTION);
// Window-table entries of the START bar; its last word, two full-width spaces, holds a place.
constexpr char M2_WORDS[] = "START LIST OPTION1 OPTION2 　　";
enum m2_entry : int {
  M2_TOOLS = MAP_SCREEN_ITEMS,
  M2_START = M2_TOOLS + BAR_TOOL_ITEMS,
  M2_LIST,
  M2_OPTION1,
  M2_OPTION2,
  M2_BLANK,
  M2_EXIT,
  M2_ABOUT,
};
static_assert(M2_EXIT == M2_START + top_bar_words(M2_WORDS) + BAR_ITEM_EXIT);
static_assert(M2_ABOUT == M2_START + top_bar_words(M2_WORDS) + BAR_ITEM_CAPTION);

// Resume points shared by both bars.
enum bar_step : int16_t { BAR_BUILD, BAR_SELECT, BAR_COMMAND, BAR_RELEASE, BAR_PICK, BAR_WINDOW };

// The MAP/CAMP bar's own state, cleared when it starts.
struct aons_screen {
  int16_t state = BAR_BUILD;
  int16_t item = -1;
  int16_t highlight = -1;
  int16_t result = -1;
};
aons_screen aons{};

// The START bar's own state, cleared when it starts.
struct m2_screen {
  int16_t state = BAR_BUILD;
  int16_t item = -1;
  int16_t highlight = -1;
  int16_t col = 0;
  int16_t ends = 0;
  int16_t kind = 0;
  int16_t index = 0;
};
m2_screen m2{};

enum pop_step : int16_t { POP_OPEN, POP_WAIT, POP_CONFIRM };
// The start pop-up's own state, set when it opens.
struct start_popup {
  int16_t state = POP_OPEN;
  int16_t col = 0;
  int16_t y = 0;
};
start_popup start{};
constexpr int START_WIDTH = 14;

// The EXIT pop-up: where it stands.
struct exit_popup {
  int16_t state = POP_OPEN;
};
exit_popup exit_pop{};
constexpr int EXIT_COL = 63, EXIT_Y = 20, EXIT_WIDTH = 14;
// The rows of the EXIT pop-up, its window-table entries from window_base and its choices.
enum exit_row : int { EXIT_RESTART = 0, EXIT_QUIT = 1 };

// What a command asked to be redrawn once it has closed.
void bar_redraws(bool caption) {
  if (ui_flags & UI_REDRAW_MAP) map_pane_redraw();
  if (ui_flags & UI_REDRAW_SUB) sub_map_draw();
  if (caption && (ui_flags & UI_REDRAW_BAR)) {
    title_caption_draw();
    aons.highlight = -1;
  }
  if (ui_flags & UI_GO) side_panel_draw();
}

// One frame of a bar's selection loop: the item clicked, or -1 while it waits (a right click
// keeps it waiting).
int16_t bar_choice(int16_t* highlight) {
  step_push();
  const int16_t r = window_menu(*highlight);
  if (!step_pop()) return -1;
  *highlight = r;
  if (r >= 0) ui_flags = 0;
  return r;
}

// After a command: true once the buttons are let go.
bool bar_released() {
  step_push();
  mouse_key_off();
  if (!step_pop()) return false;
  // The next selection finds the mouse moved and lights the item under it again.
  ++menu_mouse_y;
  return true;
}

// The information window of a picked object; the set-up gives no orders.
void picked_info_open(int kind, int index) {
  switch (kind) {
    case 1: troop_window(index); break;
    case 2: base_window(index); break;
    case 3: missail_window(index); break;
    case 4: town_window(index); break;
    default: ufo_window(index); break;
  }
}

}  // namespace

void menu_aonS() {
  step_begin();
  if (step_enter(ID_menu_aonS)) {
    save_under_reset();
    aons = aons_screen{};
  }
  for (;;) {
    switch (aons.state) {
      case BAR_BUILD:
        window_rects_clear(bar_first_item);
        top_bar_build(bar_first_item, BAR_FLAGS, AONS_WORDS);
        aons.highlight = -1;
        aons.state = BAR_SELECT;
        [[fallthrough]];
      case BAR_SELECT: {
        const int16_t r = bar_choice(&aons.highlight);
        if (r < 0) return;
        aons.item = r;
        aons.result = -1;
        aons.state = BAR_COMMAND;
        break;
      }
      case BAR_COMMAND: {
        if (aons.item >= AONS_MAP && aons.item <= AONS_ABOUT) {
          step_push();
          int16_t got = -1;
          switch (aons.item) {
            case AONS_MAP: got = solomap_menu(16, 20); break;
            case AONS_CAMP: got = campmap_menu(20, 20); break;
            case AONS_EXIT: static_exit_menu(); break;
            default: qb_logo(); break;
          }
          if (!step_pop()) return;
          if (aons.item == AONS_MAP || aons.item == AONS_CAMP) aons.result = got;
        }
        window_base = 0;
        aons.state = BAR_RELEASE;
        break;
      }
      case BAR_RELEASE:
        if (!bar_released()) return;
        bar_redraws(true);
        if (aons.result == 0) {
          step_end();
          return;
        }
        aons.state = BAR_SELECT;
        return;
      default: aons.state = BAR_BUILD; break;
    }
  }
}

void menu2() {
  step_begin();
  if (step_enter(ID_menu2)) m2 = m2_screen{};
  for (;;) {
    switch (m2.state) {
      case BAR_BUILD:
        window_base = 0;
        picked_kind = PICKED_NONE;
        return_town = 0;
        window_rects_clear(bar_first_item);
        // The last word, two full-width spaces, holds its place and never lights up.
        top_bar_build(bar_first_item, BAR_FLAGS, M2_WORDS);
        m2.highlight = -1;
        m2.state = BAR_SELECT;
        [[fallthrough]];
      case BAR_SELECT: {
        blink_update();
        const int16_t r = bar_choice(&m2.highlight);
        if (r < 0) return;
        m2.item = r;
        int x = 0;
        window_rect_pos_get(window_base + r, &x, nullptr);
        m2.col = static_cast<int16_t>(x / 8);
        m2.ends = 0;
        // START before a side is chosen is refused.
        if (r == M2_START && opt_block.player_side == 0) {
          beep(1);
          m2.item = M2_BLANK;
        }
        m2.state = BAR_COMMAND;
        break;
      }
      case BAR_COMMAND: {
        const int item = m2.item;
        if (item >= 0 && item <= M2_ABOUT && item != M2_BLANK) {
          step_push();
          int16_t got = -1;
          if (item < M2_TOOLS)
            map_select2(item);
          else if (item < M2_START)
            map_select(item - M2_TOOLS);
          else
            switch (item) {
              case M2_START: got = start_menu_m(m2.col, POPUP_Y); break;
              case M2_LIST: list_menu(m2.col, POPUP_Y); break;
              case M2_OPTION1: option_menu(m2.col, POPUP_Y); break;
              case M2_OPTION2: game_option_menu(m2.col, POPUP_Y); break;
              case M2_EXIT: got = static_exit_menu(); break;
              default: qb_logo(); break;
            }
          if (!step_pop()) return;
          if (item == M2_START && got == 0) {
            game_start();
            step_end();
            return;
          }
          if (item == M2_EXIT && got == 0) m2.ends = 1;
        }
        window_base = 0;
        m2.state = BAR_RELEASE;
        break;
      }
      case BAR_RELEASE:
        if (!bar_released()) return;
        bar_redraws(false);
        if (m2.ends) {
          step_end();
          return;
        }
        m2.state = BAR_PICK;
        [[fallthrough]];
      case BAR_PICK:
        // A window may leave another object to open; each is served in turn.
        if (picked_kind == PICKED_NONE || !pick_valid(picked_kind, picked_index)) {
          picked_kind = PICKED_NONE;
          m2.state = BAR_SELECT;
          return;
        }
        m2.kind = picked_kind;
        m2.index = picked_index;
        picked_kind = PICKED_NONE;
        m2.state = BAR_WINDOW;
        [[fallthrough]];
      case BAR_WINDOW:
        step_push();
        picked_info_open(m2.kind, m2.index);
        if (!step_pop()) return;
        m2.state = BAR_PICK;
        break;
      default: m2.state = BAR_BUILD; break;
    }
  }
}

int16_t start_menu_m(int col, int y) {
  step_begin();
  if (step_enter(ID_start_menu_m)) {
    start = start_popup{};
    start.col = static_cast<int16_t>(col);
    start.y = static_cast<int16_t>(y);
  }
  if (start.state == POP_OPEN) {
    menu_box_open(start.col, start.y, START_WIDTH, 1);
    text_put_centred(start.col + 1, start.y + 9, "ゲーム開始", START_WIDTH, TEXT_MENU,
                     COLOUR_WHITE);
    text_last_item_set(window_base, ROW_BOX);
    start.state = POP_WAIT;
  }
  step_push();
  const int16_t choice = window_menu(-1);
  if (!step_pop()) return -1;
  menu_box_close(start.col, start.y, START_WIDTH, 1);
  step_end();
  return choice == 0 ? 0 : -1;
}

void game_start() {
  if (opt_block.view_flags & VIEW_ALL_PLANS) {
    blink_set(BLINK_OFF);
    hex_marks_clear();
    opt_block.view_flags &= static_cast<uint8_t>(~(VIEW_RADAR_RINGS | VIEW_SIGHT_RINGS));
    main_map_draw();
    opt_block.view_flags &= static_cast<uint8_t>(~(VIEW_RADAR_RINGS | VIEW_SIGHT_RINGS));
    toolbar_draw(0x10);
  }
  if (!(opt_block.sound_flags & (SOUND_BGM_OFF | SOUND_BGM_NONE))) music_stop();
  wait_delay(300);
  view_save_hook();
  view_origin_save();
  next_mode = MODE_SETUP;
}

int16_t static_exit_menu() {
  step_begin();
  if (step_enter(ID_static_exit_menu)) exit_pop = exit_popup{};
  switch (exit_pop.state) {
    case POP_OPEN:
      menu_box_open(EXIT_COL, EXIT_Y, EXIT_WIDTH, 2);
      text_put_centred(EXIT_COL + 1, EXIT_Y + 9, "最初から", EXIT_WIDTH, TEXT_MENU, COLOUR_WHITE);
      text_last_item_set(window_base + EXIT_RESTART, ROW_BOX);
      text_put_centred(EXIT_COL + 1, EXIT_Y + 28, "ゲーム終了", EXIT_WIDTH, TEXT_MENU,
                       COLOUR_WHITE);
      text_last_item_set(window_base + EXIT_QUIT, ROW_BOX);
      exit_pop.state = POP_WAIT;
      [[fallthrough]];
    case POP_WAIT: {
      step_push();
      const int16_t choice = window_menu(-1);
      if (!step_pop()) return -1;
      menu_box_close(EXIT_COL, EXIT_Y, EXIT_WIDTH, 2);
      if (choice == EXIT_RESTART) {
        // Start over: the scenario is forgotten and the title bar comes back.
        opt_block.player_side = 0;
        opt_block.view_flags &= VIEW_KEPT;
        toolbar_draw(0x1C);
        world_tables_clear();
        map_pane_redraw();
        sub_map_draw();
        box_fill_xy(0, 147, 126, 399, 8);
        step_end();
        return 0;
      }
      if (choice != EXIT_QUIT) {
        step_end();
        return -1;
      }
      exit_pop.state = POP_CONFIRM;
      [[fallthrough]];
    }
    case POP_CONFIRM: {
      step_push();
      const int16_t answer = yes_no_menu(65, 50);
      if (!step_pop()) return -1;
      step_end();
      if (answer == 0) {
        game_quit();
        return 0;
      }
      return 1;
    }
    default: step_end(); return -1;
  }
}

}  // namespace vk
