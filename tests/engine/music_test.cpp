// The music state machine over the headless sequencer: end modes, supersede, pause and resume.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/shell.h"
#include "engine/sound.h"
#include "game_fakes.h"

namespace {

using namespace vk;
using platform::HeadlessBackend;
namespace fs = std::filesystem;

class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fakes::engine_reset(backend, "");
    dir =
        (fs::temp_directory_path() / ("velkora-music-" + std::to_string(getpid()))).string() + "/";
    fs::create_directories(dir + "vlk_midi");
    for (const char* name : {"BRITAIN", "DAY", "END1", "END2", "END3", "FANFALE1", "GERMAN",
                             "JAPAN", "MENUBGM", "NIGHT", "OPENNING", "RUSSIA", "USA", "FANFALE2"})
      std::ofstream(dir + "vlk_midi/" + name + ".mid") << "MThd";
    std::strcpy(data_dir, dir.c_str());
  }
  void TearDown() override {
    platform::backend_set(nullptr);
    fs::remove_all(dir);
  }
  // Hands the waiting notifications to the window procedure, as the message loop does.
  void pump() {
    platform::Msg m;
    while (backend.peek_message(m)) main_wnd_proc(m.message, m.wparam, m.lparam);
  }
  std::string track_file() const { return fs::path(backend.seq_path()).filename().string(); }

  HeadlessBackend backend;
  std::string dir;
};

TEST_F(MusicTest, EndModesDecideWhatFollowsATrack) {
  struct Case {
    int track;
    int mode;
    const char* after_end;  // file playing after the end, "" none
    int device_changes;     // devices opened by the end handling
  };
  const Case cases[] = {
      {0, BGM_LOOP, "BRITAIN.mid", 0},
      {8, BGM_LOOP, "MENUBGM.mid", 0},
      {5, BGM_CHAIN, "FANFALE2.mid", 1},
      {13, BGM_LOOP, "FANFALE2.mid", 0},
      {10, BGM_ONCE, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.track);
    bgm_stop();
    pump();
    EXPECT_EQ(bgm_play(c.track), c.mode);
    EXPECT_EQ(bgm_track, c.track);
    EXPECT_EQ(bgm_request, c.track);
    uint32_t device = backend.seq_device();
    ASSERT_TRUE(backend.seq_finish());
    pump();
    EXPECT_EQ(std::string(backend.seq_playing() ? track_file() : ""), c.after_end);
    EXPECT_EQ(backend.seq_device() != device, c.device_changes == 1);
    if (c.mode == BGM_ONCE) {
      EXPECT_EQ(backend.seq_device(), device);  // stays open
    }
  }
}

TEST_F(MusicTest, ChainedTrackThenLoops) {
  bgm_play(5);
  backend.seq_finish();
  pump();
  EXPECT_EQ(bgm_track, 13);
  EXPECT_EQ(bgm_end_mode, BGM_LOOP);
  uint32_t device = backend.seq_device();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(backend.seq_finish());
    pump();
    EXPECT_TRUE(backend.seq_playing());
    EXPECT_EQ(backend.seq_device(), device);
  }
}

TEST_F(MusicTest, SupersededAndStoppedTracksDoNotRestart) {
  bgm_play(1);
  int plays = backend.sound_call_count("seq_play");
  // Playing the track that already plays stops it and starts it again from the beginning.
  bgm_play(1);
  EXPECT_EQ(track_file(), "DAY.mid");
  EXPECT_EQ(backend.sound_call_count("seq_play"), plays + 1);
  bgm_play(6);
  EXPECT_EQ(track_file(), "GERMAN.mid");
  int opens = backend.sound_call_count("seq_open");
  plays = backend.sound_call_count("seq_play");
  // Only the stop and close notices of the earlier tracks are waiting: nothing restarts.
  pump();
  EXPECT_EQ(backend.sound_call_count("seq_open"), opens);
  EXPECT_EQ(backend.sound_call_count("seq_play"), plays);
  EXPECT_EQ(bgm_track, 6);
}

TEST_F(MusicTest, PauseResumeReplaysAndStopResumeIsSilent) {
  bgm_play(7);
  EXPECT_EQ(bgm_pause(), 1);
  EXPECT_EQ(bgm_track, -1);
  EXPECT_EQ(bgm_request, 7);
  EXPECT_EQ(bgm_end_mode, BGM_ONCE);
  EXPECT_FALSE(backend.seq_playing());
  bgm_resume();
  EXPECT_EQ(bgm_track, 7);
  EXPECT_TRUE(backend.seq_playing());
  EXPECT_EQ(track_file(), "JAPAN.mid");

  bgm_stop();
  EXPECT_EQ(bgm_track, -1);
  EXPECT_EQ(bgm_request, -1);
  int opens = backend.sound_call_count("seq_open");
  bgm_resume();
  EXPECT_EQ(backend.sound_call_count("seq_open"), opens);
  EXPECT_FALSE(backend.seq_playing());
  // Pausing with nothing playing is harmless.
  EXPECT_EQ(bgm_pause(), 1);
}

TEST_F(MusicTest, FailedOpenPlaysNothingAndKeepsTheRequest) {
  fs::remove(dir + "vlk_midi/USA.mid");
  EXPECT_EQ(bgm_play(12), 0);
  EXPECT_EQ(bgm_track, -1);
  EXPECT_EQ(bgm_request, 12);
  EXPECT_NE(midi_error_text[0], 0);
  EXPECT_TRUE(backend.boxes().empty());  // music errors are silent

  // After a playing track was stopped first, the request is cleared.
  bgm_play(11);
  EXPECT_EQ(bgm_play(12), 0);
  EXPECT_EQ(bgm_request, -1);
  EXPECT_FALSE(backend.seq_playing());

  EXPECT_EQ(bgm_play(-1), 0);
  EXPECT_EQ(bgm_play(BGM_TRACKS), 0);
}

TEST_F(MusicTest, TrackFileNamesMatchWithoutRegardToCase) {
  fs::rename(dir + "vlk_midi", dir + "VLK_MIDI");
  fs::rename(dir + "VLK_MIDI/NIGHT.mid", dir + "VLK_MIDI/night.MID");
  EXPECT_EQ(bgm_play(9), BGM_LOOP);
  EXPECT_EQ(track_file(), "night.MID");
}

}  // namespace

namespace {

TEST_F(MusicTest, StoppingWithoutAnOpenDeviceClearsTheState) {
  // A track number left behind with no device open (nothing can sound) is cleared by a stop.
  bgm_track = 5;
  bgm_request = 5;
  bgm_stop();
  EXPECT_EQ(bgm_track, -1);
  EXPECT_EQ(bgm_request, -1);
  bgm_track = 6;
  bgm_request = 6;
  EXPECT_EQ(bgm_pause(), 1);
  EXPECT_EQ(bgm_track, -1);
  EXPECT_EQ(bgm_request, 6);
  // A paused track's device is forgotten once closed.
  bgm_play(2);
  bgm_pause();
  EXPECT_EQ(midi_device, 0u);
  bgm_track = 2;
  bgm_stop();
  EXPECT_EQ(bgm_track, -1);
}

}  // namespace
