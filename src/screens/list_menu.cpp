// The LIST pop-up of the command bars: the information screens of ENTRIES, each run as a child;
// the menu comes back after a screen with the last choice highlighted, unless the screen closed
// everything.
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "screens/data_sheets.h"
#include "screens/lists.h"
#include "screens/side_overview.h"
#include "screens/war_graphs.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"

namespace vk {

namespace {

constexpr int MENU_WIDTH = 12;

// An entry of the menu: its text, whether it needs the player's side (greyed without one), and
// its screen, run as the current child; the screen says true when it has closed everything (the
// airport list when a base was chosen on it), which closes the menu too.
struct entry_rec {
  const char* text;
  bool needs_side;
  bool (*run)();
};

// A screen that leaves the menu open when it ends.
template <void (*screen)()>
bool stays() {
  screen();
  return false;
}

// The menu's rows in order: a new list screen is one row here.
constexpr entry_rec ENTRIES[] = {
    {"陣営状況表", true, stays<union_list>},
    {"部隊表", true, stays<unit_list>},
    {"発見部隊表", true, stays<ununit_list>},
    {"機体情報表", false, stays<unit_data_list>},
    {"空港表", true, [] { return airport_list() == 0; }},
    {"陣地表", true, stays<base_list>},
    {"生産表", true, stays<store_unit_list>},
    {"工場表", true, stays<factory_list>},
    {"部隊分布表", true, stays<all_troop_map>},
    {"建物数", false, stays<town_list>},
    {"戦況グラフ", true, stays<war_situation>},
    {"被害地図", true, stays<damage_map>},
    {"天候", true,
     [] {
       weather_list(30, 40);
       return false;
     }},
};
constexpr int ENTRY_COUNT = static_cast<int>(sizeof(ENTRIES) / sizeof(ENTRIES[0]));

// Where the menu stands: drawn (again after a screen), waiting for a choice, or running the
// screen of the row chosen last.
enum list_step : int { LM_DRAW, LM_SELECT, LM_SCREEN };

// The menu: where it stands and is drawn, and the row chosen last (-1 none), whose screen runs
// and which is highlighted when the menu comes back.
struct list_screen {
  list_step state = LM_DRAW;
  int col = 0, y = 0;
  int last = -1;
};
list_screen lm{};

void menu_draw() {
  menu_box_open(lm.col, lm.y, MENU_WIDTH, ENTRY_COUNT);
  for (int i = 0; i < ENTRY_COUNT; ++i) {
    list_menu_entry_draw(lm.col + 1, lm.y + 9 + 19 * i, i);
    text_last_item_set(window_base + i, 1);
  }
  if (lm.last >= 0) item_draw(lm.last);
}

}  // namespace

int list_menu_entry_colour(int entry) {
  if (entry < 0 || entry >= ENTRY_COUNT) return COLOUR_WHITE;
  return opt_block.player_side == 0 && ENTRIES[entry].needs_side ? TEXT_GREYED : COLOUR_WHITE;
}

void list_menu_entry_draw(int col, int y, int entry) {
  text_put_centred(col, y, ENTRIES[entry].text, MENU_WIDTH, TEXT_MENU,
                   list_menu_entry_colour(entry));
}

void list_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_list_menu)) {
    lm = list_screen{};
    lm.col = col;
    lm.y = y;
  }
  for (;;) {
    switch (lm.state) {
      case LM_DRAW:
        menu_draw();
        lm.state = LM_SELECT;
        [[fallthrough]];
      case LM_SELECT: {
        step_push();
        const int16_t r = window_menu(lm.last);
        if (!step_pop()) return;
        menu_box_close(lm.col, lm.y, MENU_WIDTH, ENTRY_COUNT);
        if (r < 0 || r >= ENTRY_COUNT) {
          step_end();
          return;
        }
        lm.last = r;
        lm.state = LM_SCREEN;
        break;
      }
      case LM_SCREEN: {
        step_push();
        const bool closed = ENTRIES[lm.last].run();
        if (!step_pop()) return;
        if (closed || (ui_flags & UI_BREAK)) {
          step_end();
          return;
        }
        lm.state = LM_DRAW;
        break;
      }
    }
  }
}

}  // namespace vk
