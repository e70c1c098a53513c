// The mode loop: start-up, the change of mode within one step, the idle mode and the tag checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/shell.h"
#include "engine/sound.h"
#include "engine/step.h"
#include "flow/mains.h"
#include "flow/mode_loop.h"
#include "flow/option_block.h"
#include "flow_fixture.h"
#include "platform/messages.h"
#include "platform/sjis.h"
#include "world/game_loop.h"
#include "world_fixture.h"

namespace {

using flowtest::FlowTest;

std::string tag() {
  return std::string(vk::opt_block.mode_tag, 2);
}

// The window is activated, as a player's first click on it does, and the opening clicked away.
void opening_click(harness::Game& game) {
  game.backend().push_message(vk::platform::WM_ACTIVATEAPP, 1);
  game.click(300, 200);
}

// game_step runs shell_main on level 1, so the mode's main runs on level 2.
constexpr int MAIN_LEVEL = 2;

TEST_F(FlowTest, FirstStepInitialisesAndStartsTheOpening) {
  ASSERT_EQ(game().run_frames(1), 1);
  EXPECT_EQ(vk::shell_mode, vk::MODE_OPENING);
  EXPECT_EQ(vk::shell_state, 6);
  EXPECT_EQ(tag(), "op");
  EXPECT_EQ(vk::step_id[MAIN_LEVEL], vk::ID_opening_main);
  ASSERT_NE(vk::work_buf_ptr, nullptr);
  EXPECT_EQ(vk::pict_cache_ptr, vk::work_buf_ptr + 0x12000);
  EXPECT_EQ(vk::opt_block.data1_drive, 255);
  EXPECT_EQ(vk::opt_block.data2_drive, 255);
  EXPECT_EQ(vk::opt_block.map_drive, 0);
  // The opening keeps running while no successor is asked for.
  ASSERT_EQ(game().run_frames(5), 5);
  EXPECT_EQ(vk::shell_mode, vk::MODE_OPENING);
  EXPECT_EQ(vk::step_id[MAIN_LEVEL], vk::ID_opening_main);
}

TEST_F(FlowTest, NextModesFirstFrameRunsInTheStepThePreviousModeEnded) {
  struct Case {
    int16_t mode;
    const char* tag;
    int id;
  };
  const Case cases[] = {
      {vk::MODE_MENU, "me", vk::ID_menu_main},
      {vk::MODE_SETUP, "su", vk::ID_setup_main},
      {vk::MODE_MAIN, "ml", vk::ID_vlk_main},
      {vk::MODE_SETUP, "su", vk::ID_setup_main},
      {vk::MODE_MENU, "me", vk::ID_menu_main},
      // Last: the results browser ends only by the player's own choice.
      {vk::MODE_ENDING, "en", vk::ID_ending_main},
  };
  ASSERT_EQ(game().run_frames(2), 2);
  // A map in play, so that the planning phase waits at its bar instead of ending the map.
  flowtest::sample_world_make();
  vk::opt_block.player_side = 1;
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // The real-time phase takes a new mode at its bar, when the clock does not run.
    vk::ui_flags &= static_cast<uint16_t>(~vk::UI_GO);
    // The opening asks for the title menus itself when a click ends it.
    if (first)
      opening_click(game());
    else
      vk::next_mode = c.mode;
    first = false;
    int before = vk::steps_run;
    ASSERT_EQ(game().run_frames(1), 1);
    EXPECT_EQ(vk::steps_run, before + 1);
    EXPECT_EQ(vk::shell_mode, c.mode);
    EXPECT_EQ(vk::next_mode, 0);
    EXPECT_EQ(vk::shell_state, c.mode);
    // The new main has had its first frame (the planning and real-time mains would have ended
    // the program had the tag not been written before they ran).
    EXPECT_EQ(vk::step_id[MAIN_LEVEL], c.id);
    EXPECT_EQ(vk::step_phase[MAIN_LEVEL], vk::STEP_RUN);
    EXPECT_EQ(tag(), c.tag);
  }
}

TEST_F(FlowTest, ModeOutsideTheTableIdlesAndStopsTheMusicUnlessSwitchedOff) {
  // A click ends the opening; the title menus then take the successor asked for.
  opening_click(game());
  ASSERT_EQ(game().run_frames(1), 1);
  ASSERT_EQ(vk::shell_mode, vk::MODE_MENU);
  vk::next_mode = 7;
  vk::bgm_track = 5;
  ASSERT_EQ(game().run_frames(1), 1);
  EXPECT_EQ(vk::shell_mode, vk::MODE_QUIT);
  EXPECT_EQ(vk::shell_state, 99);
  EXPECT_EQ(vk::step_phase[MAIN_LEVEL], vk::STEP_FREE);
  EXPECT_EQ(vk::bgm_track, -1);
  EXPECT_EQ(tag(), "me") << "the idle mode leaves the tag alone";

  // Each idle frame stops the music again, but never while BGM is off or missing.
  for (uint8_t off : {uint8_t{vk::SOUND_BGM_OFF}, uint8_t{vk::SOUND_BGM_NONE}}) {
    vk::opt_block.sound_flags = off;
    vk::bgm_track = 5;
    ASSERT_EQ(game().run_frames(3), 3);
    EXPECT_EQ(vk::bgm_track, 5);
  }
  vk::opt_block.sound_flags = 0;
  ASSERT_EQ(game().run_frames(1), 1);
  EXPECT_EQ(vk::bgm_track, -1);
  EXPECT_EQ(vk::shell_state, 99);
  EXPECT_FALSE(vk::quit_flag) << "the shell never ends the program by itself";
}

// Calls a main on a fresh level as shell_main would, with the given tag in the block.
int main_first_frame(void (*main)(), const char* mode_tag) {
  vk::step_reset();
  std::memcpy(vk::opt_block.mode_tag, mode_tag, 2);
  vk::step_push();  // the level of shell_main
  vk::step_begin();
  vk::step_enter(vk::ID_shell_main);
  vk::step_push();
  main();
  return vk::step_pop();
}

using ModeTagDeathTest = FlowTest;

TEST_F(ModeTagDeathTest, PlanningAndRealTimeMainsEndTheProgramUnderAnotherTag) {
  EXPECT_EXIT(
      {
        main_first_frame(vk::setup_main, "me");
        std::exit(3);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        main_first_frame(vk::vlk_main, "su");
        std::exit(3);
      },
      ::testing::ExitedWithCode(0), "");
  // Under their own tags they simply run, over a map in play.
  flowtest::sample_world_make();
  vk::opt_block.player_side = 1;
  EXPECT_EQ(main_first_frame(vk::setup_main, "su"), 0);
  EXPECT_EQ(main_first_frame(vk::vlk_main, "ml"), 0);
  vk::step_reset();
}

TEST_F(FlowTest, EndingUnderAnotherTagLeavesTheShellIdling) {
  vk::next_mode = vk::MODE_MAIN;
  testing::internal::CaptureStdout();
  EXPECT_EQ(main_first_frame(vk::ending_main, "ml"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            vk::platform::sjis_to_utf8("起動エラー") + "\n");
  EXPECT_EQ(vk::next_mode, vk::MODE_QUIT);

  vk::next_mode = 0;
  testing::internal::CaptureStdout();
  EXPECT_EQ(main_first_frame(vk::ending_main, "en"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  vk::step_reset();
}

}  // namespace
