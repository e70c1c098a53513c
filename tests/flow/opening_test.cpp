// The opening as a player meets it: the data check of its first frame, the pictures scrolling in
// and back, the roll, a click ending it, and a start-up data file missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/shell.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "flow/mode_loop.h"
#include "flow/opening.h"
#include "flow/option_block.h"
#include "flow/option_file.h"
#include "flow/plane_list.h"
#include "flow_fixture.h"
#include "harness/harness.h"
#include "music_midi.h"
#include "platform/messages.h"
#include "platform/sjis.h"
#include "world/options.h"
#include "world/plane.h"

namespace {

using flowtest::FlowTest;

void activate(harness::Game& game) {
  game.backend().push_message(vk::platform::WM_ACTIVATEAPP, 1);
}

// Writes the last frame when VK_SHOT_DIR names a folder (for looking at the screen by eye).
void shot(harness::Game& game, const std::string& name) {
  const char* dir = std::getenv("VK_SHOT_DIR");
  if (!dir) return;
  std::string path = std::string(dir) + "/" + name + ".png";
  EXPECT_TRUE(game.backend().dump_frame(path.c_str()));
}

int known_planes() {
  int n = 0;
  for (const vk::plane_list_rec& p : vk::plane_list) n += p.nation != 0;
  return n;
}

TEST_F(FlowTest, ClickInTheFirstFrameEndsTheOpeningAfterTheDataCheck) {
  // The option file asks for the developer mode, but the marker file is not there.
  vk::option_block_init();
  vk::opt_block.sound_flags |= vk::DEV_MODE;
  std::vector<uint8_t> block(
      reinterpret_cast<const uint8_t*>(&vk::opt_block),
      reinterpret_cast<const uint8_t*>(&vk::opt_block) + sizeof(vk::opt_rec));
  flowtest::file_write(option_path(), flowtest::option_file_image(block));
  flowtest::flow_state_clear();
  std::memset(vk::weapon_table, 0, sizeof(vk::weapon_table));
  vk::plane_list_clear();

  activate(game());
  game().click(320, 200);
  ASSERT_EQ(game().run_frames(1), 1);
  EXPECT_EQ(vk::shell_mode, vk::MODE_MENU);
  EXPECT_EQ(vk::compose_scroll, 0);
  EXPECT_FALSE(vk::opt_block.sound_flags & vk::DEV_MODE);
  EXPECT_TRUE(vk::option_file_taken);
  int weapons = 0;
  for (const vk::weapon_rec& w : vk::weapon_table) weapons += w.name[0] != 0;
  EXPECT_GT(weapons, 0) << "WEAPON.VKD was read";
  EXPECT_GT(known_planes(), 0) << "UNIT1.VKD was summarised";
  EXPECT_EQ(vk::opt_block.era, 0);
  EXPECT_TRUE(game().backend().boxes().empty());
}

// Runs the opening to its end and counts the scrolls of the right area: down to the lower
// picture and back up again.
struct Scrolls {
  int down = 0, back = 0, frames = 0;
  bool left_steady = true;  // the roll climbed one row a frame while it ran
};

Scrolls opening_run(harness::Game& game, const std::string& tag) {
  Scrolls s;
  int last_right = 0;
  int last_left = -1;
  for (; s.frames < 6000; ++s.frames) {
    if (game.run_frames(1) != 1) break;
    if (vk::shell_mode != vk::MODE_OPENING) break;
    if (vk::scroll_right_y == 400 && last_right < 400) ++s.down;
    if (vk::scroll_right_y == 0 && last_right > 0) ++s.back;
    last_right = vk::scroll_right_y;
    const bool rolling = vk::opening_view.state != vk::OPENING_START &&
                         vk::opening_view.state != vk::OPENING_COUNTDOWN;
    if (rolling && last_left >= 0 && vk::scroll_left_y != (last_left + 1) % 800)
      s.left_steady = false;
    last_left = rolling ? vk::scroll_left_y : -1;
    if (s.frames % 400 == 0) shot(game, tag + std::to_string(s.frames));
  }
  return s;
}

TEST(Opening, RightAreaScrollsToEachFurtherPictureAndBack) {
  struct Case {
    bool further;  // the three further pictures are installed
    int scrolls;
  };
  for (const Case c : {Case{true, 4}, Case{false, 1}}) {
    SCOPED_TRACE(c.further ? "with the further pictures" : "without them");
    flowtest::flow_state_clear();
    harness::Game game;
    if (!c.further)
      for (const char* name : {"opning3", "opning4", "opning5"})
        std::remove((game.install_dir() + "vlk_bmp16/" + name + ".bmp").c_str());
    ASSERT_TRUE(game.start());
    const Scrolls s = opening_run(game, c.further ? "opening_" : "opening_alone_");
    EXPECT_EQ(s.down, c.scrolls);
    EXPECT_EQ(s.back, c.scrolls);
    EXPECT_TRUE(s.left_steady);
    EXPECT_TRUE(vk::opening_view.credits_ended) << "the roll ran to its end";
    EXPECT_EQ(vk::shell_mode, vk::MODE_MENU) << "after " << s.frames << " frames";
    EXPECT_EQ(vk::compose_scroll, 0);
    if (c.further) {
      // Its music lasts as long as the whole opening, at 40 ms a frame, and no longer.
      double music = 0;
      for (const datakit::Piece& p : datakit::music_pieces())
        if (std::string("vlk_midi\\") + p.file == vk::bgm_files[10])
          music = datakit::piece_seconds(p);
      EXPECT_NEAR(music, s.frames * vk::TICK_MS / 1000.0, 1.5);
    }
    EXPECT_TRUE(game.close_window());
  }
}

TEST(Opening, MissingDataFileIdlesInModeZeroWithItsMessage) {
  for (const char* name : {"UNITMARK.VKD", "WEAPON.VKD", "UNIT1.VKD", "HEXDATA1.VKD"}) {
    SCOPED_TRACE(name);
    flowtest::flow_state_clear();
    harness::Game game;
    ASSERT_EQ(std::remove((game.install_dir() + "DATA2/" + name).c_str()), 0);
    ASSERT_TRUE(game.start());
    testing::internal::CaptureStdout();
    ASSERT_EQ(game.run_frames(3), 3);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string said = std::string("DATA2/") + name + " ファイルがありません\n";
    EXPECT_NE(out.find(vk::platform::sjis_to_utf8(said.c_str())), std::string::npos) << out;
    // A player in a window sees the same words in a box.
    const auto& boxes = game.backend().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(name), std::string::npos);
    EXPECT_EQ(vk::shell_mode, vk::MODE_QUIT);
    EXPECT_EQ(vk::compose_scroll, 0);
    EXPECT_EQ(vk::bgm_track, -1);
    EXPECT_FALSE(game.ended()) << "the program idles until the window is closed";
    EXPECT_TRUE(game.close_window());
  }
}

// A data file that is there but cannot be used (short, empty of records, random, or one record
// the game does not know), and the ground-position types the title menus read: each has the
// data-file message, and the program idles as after a missing file.
TEST(Opening, UnusableDataFileIdlesInModeZeroWithItsMessage) {
  enum class Fill { AS_IS, ZEROS, RANDOM, ONE_BAD_CLASS, ONE_BAD_MOUNT };
  struct Case {
    const char* name;
    long size;  // the file cut to this many bytes, or -1: removed, -2: a link to itself
    Fill fill;  // its bytes; ONE_BAD_*: one ground-position type's class or mount unknown
    const char* said;
  };
  const long units = static_cast<long>(sizeof(vk::plane_rec)) * vk::PLANE_TYPES;
  const Case cases[] = {
      {"WEAPON.VKD", 768, Fill::ZEROS, "ファイルが壊れています"},
      {"UNIT1.VKD", units, Fill::ZEROS, "ファイルが壊れています"},
      {"UNIT1.VKD", units, Fill::RANDOM, "ファイルが壊れています"},
      {"UNIT1.VKD", units / 2, Fill::AS_IS, "ファイルが壊れています"},
      {"BASE.VKD", -1, Fill::AS_IS, "ファイルがありません"},
      {"WEAPON.VKD", -2, Fill::AS_IS, "ファイルが読めません"},
      {"BASE.VKD", -2, Fill::AS_IS, "ファイルが読めません"},
      {"BASE.VKD", 2047, Fill::AS_IS, "ファイルが壊れています"},
      {"BASE.VKD", 2048, Fill::ZEROS, "ファイルが壊れています"},
      {"BASE.VKD", 2048, Fill::RANDOM, "ファイルが壊れています"},
      {"BASE.VKD", 2048, Fill::ONE_BAD_CLASS, "ファイルが壊れています"},
      {"BASE.VKD", 2048, Fill::ONE_BAD_MOUNT, "ファイルが壊れています"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.size) + " " +
                 std::to_string(static_cast<int>(c.fill)));
    flowtest::flow_state_clear();
    harness::Game game;
    const std::string file = game.install_dir() + "DATA2/" + c.name;
    if (c.size < 0) {
      ASSERT_EQ(std::remove(file.c_str()), 0);
      // There, but no one can open it.
      if (c.size == -2) std::filesystem::create_symlink(c.name, file);
    } else {
      std::vector<uint8_t> bytes = flowtest::file_bytes(file);
      ASSERT_GE(bytes.size(), static_cast<size_t>(c.size));
      bytes.resize(static_cast<size_t>(c.size));
      uint32_t r = 99;
      const size_t second = sizeof(vk::base_type_rec);  // the kit's second type is in use
      switch (c.fill) {
        case Fill::AS_IS: break;
        case Fill::ZEROS: std::fill(bytes.begin(), bytes.end(), 0); break;
        case Fill::RANDOM:
          for (uint8_t& b : bytes) b = static_cast<uint8_t>((r = r * 1103515245 + 12345) >> 16);
          break;
        case Fill::ONE_BAD_CLASS: bytes[second + offsetof(vk::base_type_rec, bclass)] = 5; break;
        case Fill::ONE_BAD_MOUNT: bytes[second + offsetof(vk::base_type_rec, mounts)] = 10; break;
      }
      flowtest::file_write(file, bytes);
    }
    ASSERT_TRUE(game.start());
    testing::internal::CaptureStdout();
    activate(game);
    game.click(320, 200);  // the opening ends at once; the title menus follow
    ASSERT_EQ(game.run_frames(10), 10);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string said = std::string("DATA2/") + c.name + " " + c.said;
    EXPECT_NE(out.find(vk::platform::sjis_to_utf8(said.c_str()) + "\n"), std::string::npos) << out;
    const auto& boxes = game.backend().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, said);
    EXPECT_EQ(vk::shell_mode, vk::MODE_QUIT);
    EXPECT_EQ(vk::bgm_track, -1);
    EXPECT_FALSE(game.ended()) << "the program idles until the window is closed";
    EXPECT_TRUE(game.close_window());
  }
}

}  // namespace
