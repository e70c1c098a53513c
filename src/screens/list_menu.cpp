// The LIST pop-up of the command bars: thirteen information screens, each run as a child; the
// menu comes back after a screen with the last choice highlighted, unless the screen closed
// everything.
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
constexpr int ENTRY_COUNT = 13;

enum Entry : int {
  ENTRY_UNION = 0,
  ENTRY_TROOPS,
  ENTRY_SPOTTED,
  ENTRY_TYPES,
  ENTRY_AIRPORTS,
  ENTRY_BASES,
  ENTRY_PRODUCTION,
  ENTRY_FACTORIES,
  ENTRY_DISTRIBUTION,
  ENTRY_BUILDINGS,
  ENTRY_GRAPHS,
  ENTRY_DAMAGE,
  ENTRY_WEATHER,
};

struct entry_rec {
  const char* text;
  bool needs_side;
};

const entry_rec ENTRIES[ENTRY_COUNT] = {
    {"陣営状況表", true}, {"部隊表", true},  {"発見部隊表", true}, {"機体情報表", false},
    {"空港表", true},     {"陣地表", true},  {"生産表", true},     {"工場表", true},
    {"部隊分布表", true}, {"建物数", false}, {"戦況グラフ", true}, {"被害地図", true},
    {"天候", true},
};

enum : int { LM_BUILD = 0, LM_SELECT = 1, LM_SCREEN = 2, LM_AGAIN = 99 };

int lm_state = LM_BUILD;
int lm_col = 0;
int lm_y = 0;
int lm_last = -1;

void menu_draw() {
  menu_box_open(lm_col, lm_y, MENU_WIDTH, ENTRY_COUNT);
  for (int i = 0; i < ENTRY_COUNT; ++i) {
    list_menu_entry_draw(lm_col + 1, lm_y + 9 + 19 * i, i);
    text_last_item_set(window_base + i, 1);
  }
  if (lm_last >= 0) item_draw(lm_last);
}

// Runs the screen of an entry as the current child; for the airport list its result.
int16_t entry_run(int entry) {
  switch (entry) {
    case ENTRY_UNION: union_list(); break;
    case ENTRY_TROOPS: unit_list(); break;
    case ENTRY_SPOTTED: ununit_list(); break;
    case ENTRY_TYPES: unit_data_list(); break;
    case ENTRY_AIRPORTS: return airport_list();
    case ENTRY_BASES: base_list(); break;
    case ENTRY_PRODUCTION: store_unit_list(); break;
    case ENTRY_FACTORIES: factory_list(); break;
    case ENTRY_DISTRIBUTION: all_troop_map(); break;
    case ENTRY_BUILDINGS: town_list(); break;
    case ENTRY_GRAPHS: war_situation(); break;
    case ENTRY_DAMAGE: damage_map(); break;
    default: weather_list(30, 40); break;
  }
  return -1;
}

}  // namespace

int list_menu_entry_colour(int entry) {
  if (entry < 0 || entry >= ENTRY_COUNT) return 15;
  return opt_block.player_side == 0 && ENTRIES[entry].needs_side ? TEXT_GREYED : 15;
}

void list_menu_entry_draw(int col, int y, int entry) {
  text_put_centred(col, y, ENTRIES[entry].text, MENU_WIDTH, 8, list_menu_entry_colour(entry));
}

void list_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_list_menu)) {
    lm_col = col;
    lm_y = y;
    lm_last = -1;
    lm_state = LM_BUILD;
  }
  for (;;) {
    switch (lm_state) {
      case LM_BUILD:
      case LM_AGAIN:
        menu_draw();
        lm_state = LM_SELECT;
        [[fallthrough]];
      case LM_SELECT: {
        step_push();
        const int16_t r = window_menu(lm_last);
        if (!step_pop()) return;
        menu_box_close(lm_col, lm_y, MENU_WIDTH, ENTRY_COUNT);
        if (r < 0 || r >= ENTRY_COUNT) {
          step_end();
          return;
        }
        lm_last = r;
        lm_state = LM_SCREEN + r;
        break;
      }
      default: {
        const int entry = lm_state - LM_SCREEN;
        step_push();
        const int16_t result = entry_run(entry);
        if (!step_pop()) return;
        if ((entry == ENTRY_AIRPORTS && result == 0) || (ui_flags & UI_BREAK)) {
          step_end();
          return;
        }
        lm_state = LM_AGAIN;
        break;
      }
    }
  }
}

}  // namespace vk
