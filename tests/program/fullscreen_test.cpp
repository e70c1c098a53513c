// Alt+Enter and F11 switch the window to the whole screen and back without reaching the game,
// and the next run opens the window as the last one left it (the registry file's [window]).
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>

#include "harness/harness.h"
#include "platform/sdl_backend.h"

namespace {

using vk::platform::Msg;

struct DummyDisplay {
  std::string config = harness::temp_dir("fullscreen-config");
  DummyDisplay() {
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  ~DummyDisplay() {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("XDG_CONFIG_HOME");
    harness::remove_tree(config);
  }
  std::string registry() const {
    std::ifstream in(config + "/velkora/registry.ini");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// Opens the window, presses the key, closes it; how many key messages reached the game.
int press(SDL_Keycode key, Uint16 mod) {
  auto backend = vk::platform::make_sdl_backend();
  EXPECT_TRUE(backend->window_create("Velkora"));
  Msg msg;
  while (backend->peek_message(msg)) {
  }
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.sym = key;
  down.key.keysym.mod = mod;
  SDL_PushEvent(&down);
  int keys = 0;
  while (backend->peek_message(msg))
    if (msg.message == vk::platform::WM_KEYDOWN || msg.message == vk::platform::WM_SYSKEYDOWN)
      ++keys;
  backend->window_destroy();
  return keys;
}

TEST(WindowFullscreen, TheKeysSwitchItAndTheNextRunOpensAsItWasLeft) {
  struct Case {
    const char* name;
    SDL_Keycode key;
    Uint16 mod;
    bool switches;
  };
  const Case cases[] = {
      {"F11", SDLK_F11, KMOD_NONE, true},
      {"Alt+Enter", SDLK_RETURN, KMOD_LALT, true},
      {"Alt+Enter of the keypad", SDLK_KP_ENTER, KMOD_RALT, true},
      {"Enter", SDLK_RETURN, KMOD_NONE, false},
      {"Ctrl+F11", SDLK_F11, KMOD_LCTRL, false},
      {"Ctrl+Alt+Enter", SDLK_RETURN, KMOD_LALT | KMOD_LCTRL, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DummyDisplay display;
    EXPECT_EQ(press(c.key, c.mod), c.switches ? 0 : 1);
    const std::string kept = display.registry();
    if (!c.switches) {
      EXPECT_EQ(kept, "");  // an unchanged window writes nothing
      continue;
    }
    EXPECT_NE(kept.find("[window]"), std::string::npos) << kept;
    EXPECT_NE(kept.find("fullscreen=1"), std::string::npos) << kept;
    // The next run opens on the whole screen, so the key now leaves it.
    press(c.key, c.mod);
    EXPECT_NE(display.registry().find("fullscreen=0"), std::string::npos) << display.registry();
  }
}

}  // namespace
