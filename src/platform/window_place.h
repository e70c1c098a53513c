// The size the game's window opens at and the state it is left in, kept between runs in the
// registry file's own section of the window ([window]: width, height, fullscreen), apart from
// the game's values.
#pragma once
#include "platform/config_ini.h"

namespace vk::platform {

extern const char* const WINDOW_SECTION;

// The largest whole step of the 640 x 400 picture that fits a screen area of w x h (at least 1).
int window_scale_fit(int w, int h);

struct WindowPlace {
  int w, h;         // the window's size when not fullscreen
  bool fullscreen;  // borderless over the whole screen
  bool operator==(const WindowPlace&) const = default;
};

// The kept place, or the largest whole step that fits the usable screen when none is kept; a
// kept size smaller than the picture or larger than the usable screen gives way to the fit.
WindowPlace window_place_read(const ConfigIni& config, int usable_w, int usable_h);
void window_place_write(ConfigIni& config, const WindowPlace& place);

}  // namespace vk::platform
