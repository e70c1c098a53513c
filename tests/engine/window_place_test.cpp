// The window opens at the largest whole step of the picture that fits the usable screen, or at
// the size the player left it, and keeps its state in the registry file's window section.
#include <gtest/gtest.h>

#include "platform/window_place.h"

namespace {

using namespace vk::platform;

TEST(WindowPlace, TheLargestWholeStepThatFits) {
  struct Case {
    int w, h, scale;
  };
  const Case cases[] = {
      {1280, 1024, 2},  // 1280 x 800, the whole width
      {1280, 992, 2},  {1920, 1080, 2}, {1920, 1200, 3}, {2560, 1440, 3}, {3840, 2160, 5},
      {1279, 1024, 1}, {800, 600, 1},   {320, 200, 1},  // a screen smaller than the picture still
                                                        // gets it whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(window_scale_fit(c.w, c.h), c.scale);
  }
}

TEST(WindowPlace, AKeptSizeOnlyWhileItFits) {
  struct Case {
    const char* w;  // kept values, null: none
    const char* h;
    const char* fullscreen;
    WindowPlace expect;  // on a usable screen of 1920 x 1040
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, {1280, 800, false}},
      {"1000", "700", "0", {1000, 700, false}},
      {"1000", "700", "1", {1000, 700, true}},
      {"600", "700", nullptr, {1280, 800, false}},    // smaller than the picture
      {"2000", "700", nullptr, {1280, 800, false}},   // wider than the screen
      {"1000", "1100", nullptr, {1280, 800, false}},  // taller than the screen
      {"x", "700", "yes", {1280, 800, false}},
  };
  for (const Case& c : cases) {
    ConfigIni config;
    if (c.w) config.set(WINDOW_SECTION, "width", c.w);
    if (c.h) config.set(WINDOW_SECTION, "height", c.h);
    if (c.fullscreen) config.set(WINDOW_SECTION, "fullscreen", c.fullscreen);
    EXPECT_EQ(window_place_read(config, 1920, 1040), c.expect);
  }
  // What is written is read back; the game's own values are left alone.
  ConfigIni config;
  config.set("SOFTWARE\\Quellbrook\\Velkora\\1.0", "dstpath", "/games/velkora/");
  window_place_write(config, WindowPlace{1920, 1040, true});
  EXPECT_EQ(window_place_read(config, 1920, 1040), (WindowPlace{1920, 1040, true}));
  std::string dst;
  EXPECT_TRUE(config.get("SOFTWARE\\Quellbrook\\Velkora\\1.0", "dstpath", dst));
  EXPECT_EQ(dst, "/games/velkora/");
}

}  // namespace
