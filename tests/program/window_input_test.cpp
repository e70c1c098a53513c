// The window backend's text-input dialog with an input method, and its audio output without a
// device, on SDL's own drivers without a display.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>

#include "harness/harness.h"
#include "platform/sdl_backend.h"

namespace {

struct DummyDisplay {
  std::string config = harness::temp_dir("window-input-config");
  explicit DummyDisplay(const char* audio = "dummy") {
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", audio, 1);
  }
  ~DummyDisplay() {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("XDG_CONFIG_HOME");
    harness::remove_tree(config);
  }
};

void key_push(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

void editing_push(const char8_t* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTEDITING;
  std::strncpy(e.edit.text, reinterpret_cast<const char*>(utf8), sizeof(e.edit.text) - 1);
  e.edit.start = 1;
  SDL_PushEvent(&e);
}

void typed_push(const char8_t* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, reinterpret_cast<const char*>(utf8), sizeof(e.text.text) - 1);
  SDL_PushEvent(&e);
}

std::string accepted;
const char* accept(void*, const char* text) {
  accepted = text;
  return nullptr;
}

// Return and Escape pressed while the input method composes are its own (they commit or drop the
// composition there): the dialog stays open, and takes the committed text with the next Return.
TEST(WindowInput, ReturnAndEscapeWhileComposingLeaveTheDialogOpen) {
  struct Case {
    const char* name;
    SDL_Keycode key;
  };
  const Case cases[] = {
      {"Return", SDLK_RETURN},
      {"Return of the keypad", SDLK_KP_ENTER},
      {"Escape", SDLK_ESCAPE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DummyDisplay display;
    auto backend = vk::platform::make_sdl_backend();
    ASSERT_TRUE(backend->window_create("Velkora"));
    vk::platform::Msg msg;
    while (backend->peek_message(msg)) {
    }
    accepted = "none";
    editing_push(u8"はや");
    key_push(c.key);
    typed_push(u8"隼");
    key_push(SDLK_RETURN);
    vk::platform::TextInputDialog d{"", "", "", "OK", "Cancel", 16, accept, nullptr};
    EXPECT_EQ(backend->dialog_text_input(d), 1) << "the dialog was closed while composing";
    EXPECT_EQ(accepted, "隼");
    backend->window_destroy();
  }
}

// An output device that cannot be opened: the game goes on without sound, and SDL's audio is shut
// down, so that nothing keeps looking for devices for the rest of the run.
TEST(WindowInput, AnAudioDeviceThatCannotBeOpenedLeavesNoAudioRunning) {
  DummyDisplay display("disk");
  // The disk driver's device is a file, here one in a folder that does not exist.
  setenv("SDL_DISKAUDIOFILE", "/nonexistent/velkora/audio.raw", 1);
  auto backend = vk::platform::make_sdl_backend();
  ASSERT_TRUE(backend->window_create("Velkora"));
  EXPECT_EQ(backend->audio_open(), vk::platform::AUDIO_NO_DRIVER);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  // Asked again, it is not tried again.
  EXPECT_EQ(backend->audio_open(), vk::platform::AUDIO_NO_DRIVER);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  backend->window_destroy();
}

}  // namespace
