/*
 * Works out the size the game window opens at and whether it is fullscreen, and saves them to the
 * config's window section. window_place_read starts from the largest whole multiple of the picture
 * that fits the usable screen. It uses a stored width and height only when both are in range;
 * window_place_write stores all three keys as text.
 */
#include "platform/window_place.h"

#include <string>

#include "platform/backend.h"

namespace vk::platform {

const char* const WINDOW_SECTION = "window";

int window_scale_fit(int w, int h) {
  int scale = 1;
  while (SCREEN_W * (scale + 1) <= w && SCREEN_H * (scale + 1) <= h) ++scale;
  return scale;
}

WindowPlace window_place_read(const ConfigIni& config, int usable_w, int usable_h) {
  const int scale = window_scale_fit(usable_w, usable_h);
  WindowPlace place{SCREEN_W * scale, SCREEN_H * scale,
                    config.get_int(WINDOW_SECTION, "fullscreen", 0) != 0};
  const int w = config.get_int(WINDOW_SECTION, "width", 0);
  const int h = config.get_int(WINDOW_SECTION, "height", 0);
  // A missing key reads as 0 and fails the lower bound, so the fitted size stays. The comma puts
  // both assignments under the one condition.
  if (w >= SCREEN_W && h >= SCREEN_H && w <= usable_w && h <= usable_h) place.w = w, place.h = h;
  return place;
}

void window_place_write(ConfigIni& config, const WindowPlace& place) {
  config.set(WINDOW_SECTION, "width", std::to_string(place.w));
  config.set(WINDOW_SECTION, "height", std::to_string(place.h));
  config.set(WINDOW_SECTION, "fullscreen", place.fullscreen ? "1" : "0");
}

}  // namespace vk::platform
