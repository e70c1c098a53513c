// Whole screens as a player reaches them by clicks from the program's first frame, each
// compared pixel for pixel with its expected image under tests/golden/. After a deliberate
// change of a screen, VK_GOLDEN_REWRITE=1 writes the images anew (look at each before
// committing it).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/mode_loop.h"
#include "harness/golden.h"
#include "harness/harness.h"
#include "platform/messages.h"
#include "script.h"
#include "world/options.h"

namespace {

struct Screen {
  const char* name;  // tests/golden/<name>.png
  bool developer;    // the developer marker's rows of GO, as QUORVELL.DEV beside the program gives
  std::string clicks;  // how a player gets there, in the script player's lines
};

// The ways there, each from the one before.
const std::string TITLE = "frames 5\nclick 400 200\nuntil-mode 2 200\nframes 5\n";
const std::string MAP_LIST = TITLE + "click 160 8\nframes 5\nclick 200 37\nframes 10\n";
const std::string SIDE_CHOICE = MAP_LIST + "click 380 79\nframes 20\nclick 380 200\nframes 10\n";
// Side 1 with Shift keeps the scenario's own set-up; START, then its first row.
const std::string PLANNING = SIDE_CHOICE +
                             "click 376 187 shift\nframes 10\nclick 168 8\nframes 5\n"
                             "click 200 32\nuntil-mode 3 2000\nframes 30\n";

const Screen SCREENS[] = {
    {"title", false, TITLE},
    {"map_list", false, MAP_LIST},
    {"side_choice", false, SIDE_CHOICE},
    {"planning", false, PLANNING},
    // LIST, its second row: the troop list.
    {"list_troops", false, PLANNING + "click 172 8\nframes 5\nclick 215 51\nframes 10\n"},
    {"option1", false, PLANNING + "click 212 8\nframes 5\n"},
    // GO with Shift and Ctrl, "勝利": the results browser's first page.
    {"results", true,
     PLANNING + "click 156 8 shift ctrl\nframes 5\nclick 200 51\nuntil-mode 5 3000\nframes 60\n"},
};

// Every file of the installation dated alike, since the file lists show the dates.
void dates_fix(const std::string& dir) {
  const time_t noon = 946728000;  // 2000-01-01 12:00 UTC
  const utimbuf times{noon, noon};
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    utime(e.path().c_str(), &times);
}

class GoldenScreens : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    tz_was_ = tz ? tz : "";
    had_tz_ = tz != nullptr;
    setenv("TZ", "UTC0", 1);
    tzset();
  }
  void TearDown() override {
    if (had_tz_)
      setenv("TZ", tz_was_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

  // The script's lines played; false with the line and the reason in why.
  static bool play(harness::Game& game, const std::string& clicks, bool developer,
                   std::string& why) {
    std::vector<playscript::Command> commands;
    if (!playscript::script_parse(clicks, commands, why)) return false;
    drive::Runner& run = game.runner();
    for (const playscript::Command& c : commands) {
      const std::string at = "line " + std::to_string(c.line) + ": ";
      if (run.ended()) {
        why = at + "the program has ended";
        return false;
      }
      // The option file read on the way sets the flags anew; the marker keeps its bit.
      if (developer) vk::opt_block.sound_flags |= vk::DEV_MODE;
      switch (c.op) {
        case playscript::Op::FRAMES: run.run_frames(c.a); break;
        case playscript::Op::CLICK:
          run.click(c.a, c.b, c.right ? drive::Runner::RIGHT : drive::Runner::LEFT, c.shift,
                    c.ctrl);
          break;
        case playscript::Op::MOVE: run.move(c.a, c.b); break;
        case playscript::Op::UNTIL_MODE:
          for (int i = 0; i < c.b && vk::shell_mode != c.a && !run.ended(); ++i) run.run_frames(1);
          if (vk::shell_mode != c.a) {
            why = at + "mode " + std::to_string(c.a) + " not reached";
            return false;
          }
          break;
        default:
          why = at + "a golden screen is reached by frames, clicks and moves only";
          return false;
      }
      if (run.stalled()) {
        why = at + "the program stalled";
        return false;
      }
    }
    return true;
  }

 private:
  std::string tz_was_;
  bool had_tz_ = false;
};

TEST_P(GoldenScreens, LookAsExpected) {
  const Screen& s = GetParam();
  harness::Game game;
  dates_fix(game.install_dir());
  ASSERT_TRUE(game.start());
  // The window comes up with the focus, as a window a player opens does.
  game.backend().push_message(vk::platform::WM_ACTIVATEAPP, 1);
  std::string why;
  ASSERT_TRUE(play(game, s.clicks, s.developer, why)) << s.name << ": " << why;
  EXPECT_TRUE(harness::frame_matches_golden(s.name, game.backend().last_frame()));
  game.close_window();
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreens, ::testing::ValuesIn(SCREENS),
                         [](const ::testing::TestParamInfo<Screen>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
