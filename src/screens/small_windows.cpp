// Two small windows that wait for a click: today's weather with its trend, and the about box.
#include "engine/hooks.h"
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

enum : int { DRAW = 0, WAIT = 1 };

int weather_state = DRAW;
int weather_col = 0, weather_y = 0;
int logo_state = DRAW;
int logo_col = 0, logo_y = 0;

constexpr int LOGO_WIDTH = 30, LOGO_HEIGHT = 60;

const char* weather_trend_text() {
  if (map_hdr.weather_next == map_hdr.weather) return "継続";
  return map_hdr.weather_next < map_hdr.weather ? "回復" : "悪化";
}

}  // namespace

void weather_list(int col, int y) {
  step_begin();
  if (step_enter(ID_weather_list)) {
    weather_col = col;
    weather_y = y;
    weather_state = DRAW;
  }
  if (weather_state == DRAW) {
    data_window_open(&weather_col, &weather_y, 17, 50, 1);
    sprite_col_put(weather_col + 7, weather_y + 8, 31 + map_hdr.weather);
    text_put(weather_col + 1, weather_y + 30, "天候は", TEXT_MENU, 15);
    text_put(weather_col + 9, weather_y + 30, weather_trend_text(), TEXT_MENU, 15);
    weather_state = WAIT;
  }
  step_push();
  def_time_mouse_key(0);
  if (!step_pop()) return;
  data_window_close(weather_col, weather_y, 17, 50);
  step_end();
}

void qb_logo() {
  step_begin();
  if (step_enter(ID_qb_logo)) logo_state = DRAW;
  if (logo_state == DRAW) {
    text_clear_hook();
    logo_col = 50;
    logo_y = 20;
    data_window_open(&logo_col, &logo_y, LOGO_WIDTH, LOGO_HEIGHT, 5);
    text_put_centred(logo_col + 1, 28, "V e l k o r a", LOGO_WIDTH, 9, 15);
    text_put_centred(logo_col + 1, 48, "Ver 1.0  SDL2 / Linux", LOGO_WIDTH, 9, 15);
    text_put_centred(logo_col + 1, 68, "Quellbrook", LOGO_WIDTH, 9, 15);
    logo_state = WAIT;
  }
  step_push();
  def_time_mouse_key(0);
  if (!step_pop()) return;
  data_window_close(logo_col, logo_y, LOGO_WIDTH, LOGO_HEIGHT);
  step_end();
}

}  // namespace vk
