// A box drawn over the game's window takes the input meant for it, but the changes of the
// window's focus that come while it is open still reach the game afterwards.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/sdl_backend.h"

namespace {

using vk::platform::Msg;

TEST(WindowBox, TheFocusGainedUnderABoxReachesTheGameAndTheBoxKeyDoesNot) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    auto backend = vk::platform::make_sdl_backend();
    ASSERT_TRUE(backend->window_create("box"));
    Msg msg;
    while (backend->peek_message(msg)) {
    }
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&focus);
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&enter);
    EXPECT_EQ(backend->message_box("text", "caption", vk::platform::BOX_OK, true),
              vk::platform::BOX_RESULT_OK);
    // The game polls every frame; a few polls take what the box handed on.
    int activated = 0, keys = 0;
    for (int poll = 0; poll < 5; ++poll) {
      while (backend->peek_message(msg)) {
        if (msg.message == vk::platform::WM_ACTIVATEAPP && msg.wparam == 1) ++activated;
        if (msg.message == vk::platform::WM_KEYDOWN) ++keys;
      }
      SDL_Delay(2);
    }
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(keys, 0) << "the key that chose the box's button reached the game";
    backend->window_destroy();
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
