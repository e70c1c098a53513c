// The real program on the headless backend over a data-kit installation.
#include <gtest/gtest.h>

#include "engine/shell.h"
#include "harness/harness.h"

namespace {

TEST(Program, RunsHundredsOfFramesAndShutsDownCleanly) {
  harness::Game game;
  ASSERT_TRUE(game.start());
  EXPECT_EQ(game.run_frames(300), 300);
  EXPECT_EQ(vk::steps_run, 300);
  game.click(320, 200);
  EXPECT_EQ(game.run_frames(10), 10);
  EXPECT_EQ(game.backend().last_frame().size(), 640u * 400u);
  EXPECT_TRUE(game.close_window());
  EXPECT_EQ(game.exit_code(), 0);
  EXPECT_FALSE(game.backend().window_alive());
}

}  // namespace
