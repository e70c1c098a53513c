// Lost surfaces in the running game: repaired at the next idle pass, or the game pauses until
// its window is activated again.
#include <gtest/gtest.h>

#include "engine/shell.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "harness/harness.h"
#include "platform/messages.h"

namespace {

TEST(VideoLoss, RestoredAtTheNextPassOrPausedUntilActivated) {
  harness::Game game;
  ASSERT_TRUE(game.start());
  ASSERT_EQ(game.run_frames(2), 2);
  vk::Surface* sheet = vk::lpSprite[12];
  game.backend().inject_surface_loss();
  EXPECT_EQ(game.run_frames(2), 2);
  EXPECT_EQ(vk::app_paused, 0);
  EXPECT_EQ(vk::surfaces_lost(), 0);
  EXPECT_EQ(vk::lpSprite[12], sheet);          // restored in place and reloaded
  EXPECT_EQ(vk::lpSprite[12]->row(8)[8], 0u);  // colour 0's square: black
  EXPECT_EQ(vk::lpSprite[12]->row(16 * 15 + 8)[8], vk::rgb(255, 255, 255));

  // The display stays away: the game pauses and shows the pause lines.
  game.backend().inject_surface_loss();
  game.backend().set_surfaces_restorable(false);
  EXPECT_EQ(game.run_frames(1), 0);
  EXPECT_EQ(vk::app_paused, 1);
  game.backend().set_surfaces_restorable(true);
  game.backend().push_message(vk::platform::WM_ACTIVATEAPP, 1);
  EXPECT_EQ(game.run_frames(2), 2);
  EXPECT_EQ(vk::app_paused, 0);
  EXPECT_TRUE(game.backend().boxes().empty());
  EXPECT_TRUE(game.close_window());
}

}  // namespace
