// The EXIT menu, the go-on menu and the Yes/No confirmation, and the way out of the program.
#include "mapview/common_menus.h"

#include "engine/engine_seam.h"
#include "engine/screen_numbers.h"
#include "engine/shell.h"
#include "engine/step.h"
#include "mapview/mapview_seam.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"

namespace vk {

namespace {

constexpr int MENU_FLAGS = TEXT_MENU;
constexpr int MENU_TEXT = COLOUR_WHITE;
constexpr int MENU_BOX = 1;

// A menu row's text, centred, and made the row's item: white on blue, lit black on yellow.
void menu_row(int index, int col, int y, const char* text, int width) {
  text_put_centred(col, y, text, width, MENU_FLAGS, MENU_TEXT);
  text_last_item_set(window_base + index, MENU_BOX);
}

enum menu_step : int { MENU_OPEN, MENU_WAIT, MENU_CONFIRM };

// The EXIT menu: where it stands and the row chosen.
struct exit_screen {
  menu_step state = MENU_OPEN;
  int16_t choice = -1;
};
exit_screen ex{};

// The go-on menu: where it stands.
struct next_screen {
  menu_step state = MENU_OPEN;
};
next_screen nx{};

// The Yes/No confirmation: where it stands and where its box is.
struct yes_no_screen {
  menu_step state = MENU_OPEN;
  int col = 0, y = 0;
};
yes_no_screen yn{};

constexpr int EXIT_COL = 63, EXIT_Y = 20, EXIT_WIDTH = 14, EXIT_ROWS = 2;
constexpr int NEXT_COL = 18, NEXT_Y = 20, NEXT_WIDTH = 20;
constexpr int YES_NO_WIDTH = 10;

}  // namespace

int16_t exit_menu() {
  step_begin();
  if (step_enter(ID_exit_menu)) ex = exit_screen{};
  switch (ex.state) {
    case MENU_OPEN:
      menu_box_open(EXIT_COL, EXIT_Y, EXIT_WIDTH, EXIT_ROWS);
      menu_row(0, EXIT_COL + 1, EXIT_Y + 9, "最初から", EXIT_WIDTH);
      menu_row(1, EXIT_COL + 1, EXIT_Y + 9 + 19, "ゲーム終了", EXIT_WIDTH);
      ex.state = MENU_WAIT;
      [[fallthrough]];
    case MENU_WAIT: {
      step_push();
      ex.choice = window_menu(-1);
      if (!step_pop()) return -1;
      menu_box_close(EXIT_COL, EXIT_Y, EXIT_WIDTH, EXIT_ROWS);
      if (ex.choice == 0) {
        game_restart();
        step_end();
        return 0;
      }
      if (ex.choice != 1) {
        step_end();
        return -1;
      }
      ex.state = MENU_CONFIRM;
      [[fallthrough]];
    }
    case MENU_CONFIRM: {
      step_push();
      const int16_t answer = yes_no_menu(65, 50);
      if (!step_pop()) return -1;
      if (answer == 0) game_quit();
      step_end();
      return 1;
    }
    default: step_end(); return -1;
  }
}

int16_t next_menu() {
  step_begin();
  if (step_enter(ID_next_menu)) nx = next_screen{};
  if (nx.state == MENU_OPEN) {
    menu_box_open(NEXT_COL, NEXT_Y, NEXT_WIDTH, 1);
    menu_row(0, NEXT_COL + 1, NEXT_Y + 9, "次の設定に進みます", NEXT_WIDTH);
    nx.state = MENU_WAIT;
  }
  step_push();
  const int16_t r = window_menu(-1);
  if (!step_pop()) return -1;
  menu_box_close(NEXT_COL, NEXT_Y, NEXT_WIDTH, 1);
  step_end();
  return r == 0 ? 0 : -1;
}

int16_t yes_no_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_yes_no_menu)) {
    yn = yes_no_screen{};
    yn.col = col;
    yn.y = y;
  }
  if (yn.state == MENU_OPEN) {
    choice_box_open(yn.col, yn.y, YES_NO_WIDTH, 2, "確認");
    menu_row(0, yn.col + 1, yn.y + 29, "Ｙｅｓ", YES_NO_WIDTH);
    menu_row(1, yn.col + 1, yn.y + 49, "Ｎｏ", YES_NO_WIDTH);
    yn.state = MENU_WAIT;
  }
  step_push();
  const int16_t r = window_menu(-1);
  if (!step_pop()) return -1;
  choice_box_close(yn.col, yn.y, YES_NO_WIDTH, 2);
  step_end();
  return r == 0 || r == 1 ? r : -1;
}

// Called from the EXIT menus and again when the main window is destroyed, so every way out of
// the program keeps the player's settings.
void game_quit() {
  option_save();
  quit_flag = 1;
  if (!music_switched_off()) music_stop();
}

}  // namespace vk
