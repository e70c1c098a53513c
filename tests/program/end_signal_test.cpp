// The system's request to end the program (SIGTERM, SIGINT): the game ends as a confirmed quit
// does, without asking, and no box of it stays open.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <filesystem>

#include "harness/harness.h"
#include "platform/end_signals.h"
#include "platform/sdl_backend.h"

namespace {

TEST(EndSignal, EndsTheGameAsAConfirmedQuitWithoutAsking) {
  harness::Game game;
  ASSERT_TRUE(game.start());
  ASSERT_EQ(game.run_frames(20), 20);
  game.backend().push_message(vk::platform::WM_ENDSESSION, 1);
  EXPECT_TRUE(game.run_to_exit(1000));
  EXPECT_EQ(game.exit_code(), 0);
  EXPECT_TRUE(game.backend().dialogs().empty()) << "the quit dialog was asked";
  EXPECT_FALSE(game.backend().window_alive());
  // The settings were written as on every confirmed quit.
  const std::filesystem::path option = game.install_dir() + "DATA2/OPTION.VKP";
  ASSERT_TRUE(std::filesystem::exists(option));
  EXPECT_EQ(std::filesystem::file_size(option), 104u);
}

// The window backend turns each signal into one request to end, closes an open box at once
// (a box without the game's window is one of the program's own), and gives the signals back
// when it goes; a window opened later in the process owes nothing to the signals before it.
TEST(EndSignal, TheWindowBackendTakesBothSignalsAndClosesItsBoxes) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    auto backend = vk::platform::make_sdl_backend();
    for (int sig : {SIGTERM, SIGINT}) {
      SCOPED_TRACE(sig);
      raise(sig);
      vk::platform::Msg msg;
      ASSERT_TRUE(backend->peek_message(msg));
      EXPECT_EQ(msg.message, vk::platform::WM_ENDSESSION);
      EXPECT_EQ(msg.wparam, 1);
      // Once per signal.
      while (backend->peek_message(msg)) EXPECT_NE(msg.message, vk::platform::WM_ENDSESSION);
    }
    // A box shown while the program is being ended does not wait for a button.
    EXPECT_EQ(backend->message_box("text", "", vk::platform::BOX_YES_NO, false),
              vk::platform::BOX_RESULT_NO);
  }
  struct sigaction now {};
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
  // A window opened afterwards in the same process starts with no end asked of it, or its
  // boxes would close before a button is chosen.
  {
    auto again = vk::platform::make_sdl_backend();
    EXPECT_FALSE(vk::platform::end_signal_pending());
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
