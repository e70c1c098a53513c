// The opening: the first picture and the next one are stacked on the scroll strip, the right
// area scrolls down to each further picture and back, and the staff roll climbs the left column
// a row a frame. A click ends it; the title menus follow.
#include <unistd.h>

#include <cstdio>

#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/pages.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/utility.h"
#include "flow/flow_seam.h"
#include "flow/mains.h"
#include "flow/mode_loop.h"
#include "flow/opening.h"
#include "flow/startup_check.h"
#include "mapview/common_menus.h"
#include "mapview/mapview_seam.h"
#include "toolkit/text_draw.h"
#include "world/options.h"

namespace vk {

char opening_pictures[OPENING_PICTURES][OPENING_NAME_LEN] = {"opning3", "opning4", "opning5", ""};

opening_screen opening_view{};

namespace {

constexpr int STRIP_ROWS = 800;
constexpr int PAGE_ROWS = 400;
constexpr int RIGHT_X = 160;
constexpr int CREDIT_COLS = 20;
constexpr int CREDIT_ROWS = 20;
constexpr int MUSIC_OPENING = 10;
constexpr int RIGHT_STEP = 2;
constexpr int HOLD_SHOWN = 180;  // frames a further picture is held
constexpr int HOLD_NEXT = 80;    // frames before the next one scrolls in
constexpr int HOLD_FIRST = 60;
constexpr int HOLD_END = 200;

void countdown_start(int frames, int16_t after, int16_t state) {
  opening_view.countdown = static_cast<int16_t>(frames);
  opening_view.after = after;
  opening_view.state = state;
}

// A further picture is shown only when its file is there: an installation without it scrolls
// through the ones it has instead of showing the last one again.
bool picture_present(const char* name) {
  char rel[OPENING_NAME_LEN + 24];
  std::snprintf(rel, sizeof(rel), "a:vlk_bmp16\\%s.BMP", name);
  const char* path = data_path_make(rel);
  return path[0] && ::access(path, R_OK) == 0;
}

// The next further picture onto the lower half of the strip; false when there is none.
bool next_picture_load() {
  while (opening_view.picture_next < OPENING_PICTURES) {
    const char* name = opening_pictures[opening_view.picture_next];
    if (name[0] == 0) return false;
    ++opening_view.picture_next;
    if (picture_present(name)) {
      picture_load(name, RIGHT_X, 0, 1);
      return true;
    }
  }
  return false;
}

void opening_first_frame() {
  opening_start_hook();
  opt_block.era = 0;
  pages_set(1);
  box_fill(0, 0, 80, PAGE_ROWS, 15);
  picture_load("opning1", 0, 0, 0);
  picture_load("opning2", RIGHT_X, 0, 1);
}

void opening_scroll_start() {
  music_play(MUSIC_OPENING);
  compose_scroll = 1;
  scroll_left_y = 0;
  scroll_right_y = 0;
  opening_view = opening_screen{};
}

// One frame of the opening's states; true when it is over.
bool opening_frame() {
  switch (opening_view.state) {
    case OPENING_START: countdown_start(HOLD_FIRST, OPENING_SCROLL_IN, OPENING_COUNTDOWN); break;
    case OPENING_COUNTDOWN:
      if (--opening_view.countdown <= 0) opening_view.state = opening_view.after;
      break;
    case OPENING_COUNTDOWN_ROLL:
      credits_roll_step();
      if (--opening_view.countdown <= 0) opening_view.state = opening_view.after;
      break;
    case OPENING_SCROLL_IN:
      credits_roll_step();
      scroll_right_y += RIGHT_STEP;
      if (scroll_right_y >= PAGE_ROWS) {
        scroll_right_y = PAGE_ROWS;
        countdown_start(HOLD_SHOWN, OPENING_SCROLL_BACK, OPENING_COUNTDOWN_ROLL);
      }
      break;
    case OPENING_SCROLL_BACK:
      credits_roll_step();
      scroll_right_y -= RIGHT_STEP;
      if (scroll_right_y <= 0) {
        scroll_right_y = 0;
        if (next_picture_load())
          countdown_start(HOLD_NEXT, OPENING_SCROLL_IN, OPENING_COUNTDOWN_ROLL);
        else
          opening_view.state = OPENING_ROLL_WAIT;
      }
      break;
    case OPENING_ROLL_WAIT:
      credits_roll_step();
      if (opening_view.credits_ended) countdown_start(HOLD_END, OPENING_DONE, OPENING_COUNTDOWN);
      break;
    default: return true;
  }
  return opening_view.state == OPENING_DONE;
}

void opening_end() {
  compose_scroll = 0;
  pages_set(0);
  page_clear();
  music_stop_hook();
  palette_bank_fade_out(80, 0);
  opening_end_hook();
  opening_view.state = OPENING_DONE;
  next_mode = MODE_MENU;
}

}  // namespace

void opening_start_hook() {}
void opening_end_hook() {}

void opening_main() {
  step_begin();
  if (step_enter(ID_opening_main)) {
    opening_first_frame();
    if (startup_data_check() < 0) {
      opening_fail();
      step_end();
      return;
    }
    opening_scroll_start();
  }
  int16_t x = 0, y = 0;
  if (mouse_read(x, y) != 0 || opening_frame()) {
    opening_end();
    step_end();
  }
}

void credits_roll_step() {
  if (scroll_left_y % CREDIT_ROWS == 0 && !opening_view.credits_ended) {
    const char* line = credits_table[opening_view.credits_line_next];
    if (line[0] == ':') {
      opening_view.credits_ended = 1;
    } else {
      const bool to_work = scroll_left_y < PAGE_ROWS;
      const int row = to_work ? scroll_left_y : scroll_left_y - PAGE_ROWS;
      draw_page_scroll(to_work ? 1 : 0);
      box_fill(0, row, CREDIT_COLS, CREDIT_ROWS, 0);
      text_put_centred(0, row, line, CREDIT_COLS, 1, 15);
      draw_page_scroll(0);
      ++opening_view.credits_line_next;
    }
  }
  if (++scroll_left_y >= STRIP_ROWS) scroll_left_y = 0;
}

void opening_fail() {
  if (!(opt_block.sound_flags & (SOUND_BGM_OFF | SOUND_BGM_NONE))) music_stop();
  opening_end_hook();
  next_mode = MODE_QUIT;
}

void palette_bank_fade_out(int wait, int bank) {
  // Only the base palette is a bank the opening knows; the others fade the same colours.
  (void)bank;
  uint8_t scaled[16][3];
  for (int level = 14; level >= 0; --level) {
    for (int i = 0; i < 16; ++i)
      for (int c = 0; c < 3; ++c)
        scaled[i][c] = static_cast<uint8_t>(palette_base[i][c] * level / 15);
    palette_set_hook(scaled, 0xFFFF);
    wait_delay(wait);
  }
}

}  // namespace vk
