// Two small windows that wait for a click: today's weather with its trend, and the about box.
#include "engine/hooks.h"
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "screens/lists.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/world.h"

namespace vk {

namespace {

// A window draws once in DRAW and then stays in WAIT; because the state outlives the early returns
// below, a resumed call skips the drawing and only keeps waiting.
enum : int { DRAW = 0, WAIT = 1 };

// The weather window's own state, set when it starts.
struct weather_screen {
  int state = DRAW;
  int col = 0, y = 0;
};
weather_screen we{};

// The about box's own state, set when it starts.
struct logo_screen {
  int state = DRAW;
  int col = 0, y = 0;
};
logo_screen lo{};

constexpr int LOGO_WIDTH = 30, LOGO_HEIGHT = 60;

// An unchanged weather value continues; a lower next value than the current one reads as recovery,
// a higher one as worsening.
const char* weather_trend_text() {
  if (map_hdr.weather_next == map_hdr.weather) return "継続";
  return map_hdr.weather_next < map_hdr.weather ? "回復" : "悪化";
}

}  // namespace

void weather_list(int col, int y) {
  step_begin();
  if (step_enter(ID_weather_list)) {
    // Reset only on entry: a resumed call keeps the position and the WAIT state.
    we = weather_screen{};
    we.col = col;
    we.y = y;
  }
  if (we.state == DRAW) {
    data_window_open(&we.col, &we.y, 17, 50, 1);
    sprite_col_put(we.col + 7, we.y + 8, PICTURE_WEATHER + map_hdr.weather);
    text_put(we.col + 1, we.y + 30, "天候は", TEXT_MENU, 15);
    text_put(we.col + 9, we.y + 30, weather_trend_text(), TEXT_MENU, 15);
    we.state = WAIT;
  }
  step_push();
  def_time_mouse_key(0);
  // While the wait for a click or key is not over, the function returns with the window still
  // open; only a finished wait reaches the close.
  if (!step_pop()) return;
  data_window_close(we.col, we.y, 17, 50);
  step_end();
}

void qb_logo() {
  step_begin();
  if (step_enter(ID_qb_logo)) lo = logo_screen{};
  if (lo.state == DRAW) {
    text_clear_hook();
    // The position is set anew on each opening, since data_window_open takes it through pointers.
    lo.col = 50;
    lo.y = 20;
    data_window_open(&lo.col, &lo.y, LOGO_WIDTH, LOGO_HEIGHT, 5);
    text_put_centred(lo.col + 1, 28, "V e l k o r a", LOGO_WIDTH, 9, 15);
    text_put_centred(lo.col + 1, 48, "Ver 1.0  SDL2 / Linux", LOGO_WIDTH, 9, 15);
    text_put_centred(lo.col + 1, 68, "Quellbrook", LOGO_WIDTH, 9, 15);
    lo.state = WAIT;
  }
  step_push();
  def_time_mouse_key(0);
  if (!step_pop()) return;
  data_window_close(lo.col, lo.y, LOGO_WIDTH, LOGO_HEIGHT);
  step_end();
}

}  // namespace vk
