// The pop-ups behind MAP and CAMP, and the way from a list kind to its file list: the files found,
// the list itself, and what a load leaves for the title bar.
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "engine/utility.h"
#include "flow/campaign.h"
#include "flow/flow_seam.h"
#include "flow/save_files.h"
#include "flow/save_slots.h"
#include "flow/title.h"
#include "mapview/map_view.h"
#include "platform/paths.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/world_seam.h"

namespace vk {

namespace {

constexpr int ROW_BOX = 1;
constexpr int KIND_ARMY_CHECK = 4;  // maps_load's kind for the army check

enum : int16_t { POP_OPEN, POP_WAIT, POP_RUN };

// The single-map pop-up's own state, set when it opens (the campaign pop-up's alike).
struct map_popup {
  int16_t state = POP_OPEN;
  int16_t col = 0;
  int16_t y = 0;
  int16_t choice = -1;
};
map_popup solo{};
constexpr int SOLO_WIDTH = 18;
const char* const SOLO_ROWS[2] = {"マップ読み込み", "続き読み込み"};

// The campaign pop-up's own state, set when it opens.
map_popup camp{};
constexpr int CAMP_WIDTH = 16;
const char* const CAMP_ROWS[3] = {"最初から", "続き読み込み", "部隊確認"};

enum : int16_t { ML_FIND, ML_NONE, ML_LIST };
// The map finder's own state, set when it starts.
struct maps_load_state {
  int16_t state = ML_FIND;
  int16_t kind = 0;
  int16_t count = 0;
};
maps_load_state loads{};

// Where the count of a list's files stands: found, or the reason there is no list.
enum num_step : int16_t { NUM_FIND, NUM_NO_DIR, NUM_DIR_UNREADABLE, NUM_NO_TABLE };

// The count of a list's files: where it stands and the folder it looks in.
struct num_run {
  num_step state = NUM_FIND;
  const char* dir = "";
};
num_run num{};

// A menu box of text rows, each centred and made an item.
void menu_rows_open(int col, int y, int width, const char* const* rows, int count) {
  menu_box_open(col, y, width, count);
  for (int i = 0; i < count; ++i) {
    text_put_centred(col + 1, y + 9 + 19 * i, rows[i], width, TEXT_MENU, COLOUR_WHITE);
    text_last_item_set(window_base + i, ROW_BOX);
  }
}

}  // namespace

int16_t solomap_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_solomap_menu)) {
    solo.col = static_cast<int16_t>(col);
    solo.y = static_cast<int16_t>(y);
    solo.state = POP_OPEN;
  }
  for (;;) {
    switch (solo.state) {
      case POP_OPEN:
        menu_rows_open(solo.col, solo.y, SOLO_WIDTH, SOLO_ROWS, 2);
        solo.state = POP_WAIT;
        [[fallthrough]];
      case POP_WAIT: {
        step_push();
        const int16_t choice = window_menu(-1);
        if (!step_pop()) return -1;
        menu_box_close(solo.col, solo.y, SOLO_WIDTH, 2);
        if (choice != 0 && choice != 1) {
          step_end();
          return -1;
        }
        solo.choice = choice;
        solo.state = POP_RUN;
        [[fallthrough]];
      }
      case POP_RUN: {
        step_push();
        const int16_t r = maps_load(solo.choice == 0 ? LIST_MAPS : LIST_GAMES);
        if (!step_pop()) return -1;
        if (r == 0) {
          step_end();
          return 0;
        }
        solo.state = POP_OPEN;
        break;
      }
      default: solo.state = POP_OPEN; break;
    }
  }
}

int16_t campmap_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_campmap_menu)) {
    camp.col = static_cast<int16_t>(col);
    camp.y = static_cast<int16_t>(y);
    camp.state = POP_OPEN;
  }
  for (;;) {
    switch (camp.state) {
      case POP_OPEN:
        menu_rows_open(camp.col, camp.y, CAMP_WIDTH, CAMP_ROWS, 3);
        camp.state = POP_WAIT;
        [[fallthrough]];
      case POP_WAIT: {
        step_push();
        const int16_t choice = window_menu(-1);
        if (!step_pop()) return -1;
        menu_box_close(camp.col, camp.y, CAMP_WIDTH, 3);
        if (choice < 0 || choice > 2) {
          step_end();
          return -1;
        }
        camp.choice = choice;
        camp.state = POP_RUN;
        [[fallthrough]];
      }
      case POP_RUN: {
        step_push();
        int16_t r = -1;
        if (camp.choice == 0)
          r = campaign_init(drive_select(camp.col + 4, camp.y + 20));
        else
          r = maps_load(camp.choice == 1 ? LIST_CAMPS : KIND_ARMY_CHECK);
        if (!step_pop()) return -1;
        if (camp.choice == 0) {
          step_end();
          if (r != 0) {
            ui_flags |= UI_REDRAW_BAR;
            return -1;
          }
          player_masks_update();
          return 0;
        }
        if (r == 0) {
          step_end();
          return 0;
        }
        camp.state = POP_OPEN;
        break;
      }
      default: camp.state = POP_OPEN; break;
    }
  }
}

int16_t maps_load(int kind) {
  step_begin();
  if (step_enter(ID_maps_load)) {
    loads.kind = static_cast<int16_t>(kind == KIND_ARMY_CHECK ? LIST_UNITS : kind);
    loads.state = ML_FIND;
  }
  constexpr int drive = 0;
  switch (loads.state) {
    case ML_FIND: {
      step_push();
      const int16_t count = load_map_num_get(drive, loads.kind);
      if (!step_pop()) return -1;
      loads.count = count;
      loads.state = count > 0 ? ML_LIST : ML_NONE;
      return -1;
    }
    case ML_NONE:
      step_push();
      error_window("マップファイルはありません");
      if (!step_pop()) return -1;
      step_end();
      return -1;
    default: {
      step_push();
      const int16_t r = map_load(drive, loads.count, loads.kind);
      if (!step_pop()) return -1;
      step_end();
      if (r != 0) return -1;
      player_masks_update();
      // The title bar redraws its side panel.
      ui_flags |= UI_GO;
      return 0;
    }
  }
}

int16_t load_map_num_get(int drive, int kind) {
  (void)drive;
  step_begin();
  if (step_enter(ID_load_map_num_get)) {
    const bool saves = kind == LIST_GAMES || kind == LIST_CAMPS || kind == LIST_UNITS;
    num = num_run{};
    num.dir = saves ? "NEXT" : "MAP";
    const char* dir = data_path_make(saves ? "A:NEXT" : "A:MAP");
    if (!platform::dir_exists(dir)) {
      num.state = NUM_NO_DIR;
    } else if (!platform::dir_readable(dir)) {
      // Its files cannot be found by name: the list would wrongly say there are none.
      num.state = NUM_DIR_UNREADABLE;
    } else {
      const int count = file_numbers_find(kind);
      if (count >= 0) {
        step_end();
        return static_cast<int16_t>(count);
      }
      num.state = NUM_NO_TABLE;
    }
  }
  step_push();
  if (num.state == NUM_NO_DIR)
    errors_window("ディレクトリ", num.dir, "が ありません");
  else if (num.state == NUM_DIR_UNREADABLE)
    errors_window("ディレクトリ", num.dir, "が 読めません");
  else
    error_window("マップファイルがありません");
  if (!step_pop()) return 0;
  step_end();
  return 0;
}

}  // namespace vk
