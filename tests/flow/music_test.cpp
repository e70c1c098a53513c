// Music requests and the BGM switch of the option block.
#include <gtest/gtest.h>

#include "engine/engine_seam.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "flow/flow_seam.h"
#include "flow/option_block.h"
#include "flow_fixture.h"
#include "mapview/mapview_seam.h"

namespace {

using flowtest::FlowTest;

// With BGM off, music_play returns 0 and only stores the track in bgm_request; bgm_track stays -1,
// and music_resume starts nothing either.
TEST_F(FlowTest, WhileBgmIsOffRequestsAreOnlyRecorded) {
  vk::opt_block.sound_flags = vk::SOUND_BGM_OFF;
  EXPECT_EQ(vk::music_play(4), 0);
  EXPECT_EQ(vk::bgm_request, 4);
  EXPECT_EQ(vk::bgm_track, -1);
  vk::music_resume();
  EXPECT_EQ(vk::bgm_track, -1);
  EXPECT_EQ(vk::bgm_request, 4);
  // Switched on again, the last request is what plays.
  vk::opt_block.sound_flags = 0;
  EXPECT_EQ(vk::music_play(9), 0);
  EXPECT_EQ(vk::bgm_request, 9);
}

TEST_F(FlowTest, MusicStopKeepsTheRequestWhateverTheSwitch) {
  // Run with the switch on and off: each time music_stop sets bgm_track to -1 but keeps
  // bgm_request at 6, and a second stop with nothing playing changes nothing.
  for (uint8_t flags : {uint8_t{0}, uint8_t{vk::SOUND_BGM_OFF}}) {
    vk::opt_block.sound_flags = flags;
    vk::bgm_request = 6;
    vk::bgm_track = 6;
    vk::music_stop();
    EXPECT_EQ(vk::bgm_track, -1);
    EXPECT_EQ(vk::bgm_request, 6);
    vk::music_stop();  // nothing playing
    EXPECT_EQ(vk::bgm_request, 6);
  }
}

TEST_F(FlowTest, GameQuitStopsTheMusicOnlyWhenBgmIsOn) {
  struct Case {
    uint8_t flags;
    int track_after;
  };
  // Only flags 0 stops track 3; with BGM off or missing, game_quit still sets quit_flag to 1 but
  // the track plays on.
  const Case cases[] = {{0, -1}, {vk::SOUND_BGM_OFF, 3}, {vk::SOUND_BGM_NONE, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    vk::opt_block.sound_flags = c.flags;
    vk::bgm_track = 3;
    vk::quit_flag = 0;
    vk::game_quit();
    EXPECT_EQ(vk::quit_flag, 1);
    EXPECT_EQ(vk::bgm_track, c.track_after);
  }
  // quit_flag is a shared global, so it is cleared for the tests after this one.
  vk::quit_flag = 0;
}

}  // namespace
