// The option file: defaults when it is missing, each setting alone when it is damaged, what
// start-up takes from it, the developer marker, and the file game_quit writes being read back by
// the next start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine_seam.h"
#include "engine/shell.h"
#include "flow/mode_loop.h"
#include "flow/option_block.h"
#include "flow/option_file.h"
#include "flow/option_table.h"
#include "flow_fixture.h"
#include "mapview/mapview_seam.h"
#include "mapview/view_origin.h"
#include "platform/sjis.h"

namespace {

using flowtest::file_bytes;
using flowtest::file_write;
using flowtest::FlowTest;
using flowtest::option_file_image;

std::vector<uint8_t> block_bytes() {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&vk::opt_block);
  return std::vector<uint8_t>(p, p + sizeof(vk::opt_block));
}

void expect_defaults() {
  EXPECT_EQ(vk::opt_block.mouse_speed, 6);
  EXPECT_EQ(vk::opt_block.saved_view_x, 15);
  EXPECT_EQ(vk::opt_block.saved_view_y, 15);
  EXPECT_EQ(vk::opt_block.line_map_features, 0x36);
  EXPECT_EQ(vk::opt_block.line_map_labels, 0x03);
  EXPECT_EQ(vk::opt_block.battle_view, 0x33);
  EXPECT_EQ(vk::opt_block.display_time, 3);
  EXPECT_EQ(vk::opt_block.game_speed, 1);
  EXPECT_EQ(vk::opt_block.view_flags, 0);
  EXPECT_EQ(vk::opt_block.order_flags, 0);
  EXPECT_EQ(vk::opt_block.map_options, 0);
  EXPECT_EQ(vk::opt_block.stop_mode, 0);
  EXPECT_EQ(vk::opt_block.report_mask, 0);
  EXPECT_EQ(vk::opt_block.sound_flags & 0x7F, 0);
}

// A block with a usable value in every settings byte and something in every other byte.
std::vector<uint8_t> full_block() {
  vk::opt_rec b;
  std::memset(&b, 0x5A, sizeof(b));
  std::memcpy(b.mode_tag, "zz", 2);
  b.era = 1;
  b.player_side = 3;
  b.view_flags = vk::VIEW_DETAIL | vk::VIEW_LINE_MAP | vk::VIEW_SIGHT_RINGS;
  b.line_map_features = 0xFE;
  b.line_map_labels = 0x1F;
  b.battle_view = 0x7F;
  b.order_flags = 0x3F;
  b.map_options = 0x0D;
  b.sound_flags = 0xFF;
  b.mouse_speed = 9;
  b.saved_view_x = 40;
  b.saved_view_y = 33;
  b.stop_mode = 0x30;
  b.game_speed = 10;
  b.display_time = 10;
  b.report_mask = 0x7F;
  b.campaign_pending = 7;
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&b);
  return std::vector<uint8_t>(p, p + sizeof(b));
}

// Runs the start-up reader as the opening does, from the block at start values.
void read_at_start_up() {
  vk::option_block_init();
  vk::option_file_read();
  vk::dev_marker_check();
}

TEST_F(FlowTest, MissingFileGivesTheDefaultsAndSaysSo) {
  testing::internal::CaptureStdout();
  ASSERT_EQ(game().run_frames(1), 1);
  std::string out = testing::internal::GetCapturedStdout();
  // The terminal gets the words in UTF-8.
  EXPECT_NE(out.find(vk::platform::sjis_to_utf8("DATA2/OPTION.VKP ファイルがありません\n")),
            std::string::npos)
      << out;
  expect_defaults();
  EXPECT_EQ(vk::opt_block.player_side, 0);
  EXPECT_EQ(std::string(vk::opt_block.mode_tag, 2), "op");
}

TEST_F(FlowTest, StartUpTakesOnlyTheSettingsBytes) {
  file_write(option_path(), option_file_image(full_block()));
  ASSERT_EQ(game().run_frames(1), 1);
  const vk::opt_rec& o = vk::opt_block;
  EXPECT_EQ(std::string(o.mode_tag, 2), "op");
  EXPECT_EQ(o.era, 0);
  EXPECT_EQ(o.player_side, 0);
  EXPECT_EQ(o.drive_count, 0);
  EXPECT_EQ(o.campaign_pending, 0);
  EXPECT_EQ(o.data1_drive, 255);
  EXPECT_EQ(o.data2_drive, 255);
  EXPECT_EQ(o.map_drive, 0);
  EXPECT_EQ(o.save_drive, 0);
  EXPECT_EQ(o.view_flags, vk::VIEW_DETAIL | vk::VIEW_LINE_MAP | vk::VIEW_SIGHT_RINGS);
  EXPECT_EQ(o.line_map_features, 0xFE);
  EXPECT_EQ(o.line_map_labels, 0x1F);
  EXPECT_EQ(o.battle_view, 0x7F);
  EXPECT_EQ(o.order_flags, 0x30) << "only the high nibble is carried";
  EXPECT_EQ(o.map_options, 0x0D);
  EXPECT_EQ(o.sound_flags, vk::SOUND_SE_OFF | vk::SOUND_CALL_OFF)
      << "BGM off, no MIDI and the developer switch are not carried";
  EXPECT_EQ(o.mouse_speed, 9);
  EXPECT_EQ(o.saved_view_x, 40);
  EXPECT_EQ(o.saved_view_y, 33);
  EXPECT_EQ(o.stop_mode, 0x30);
  EXPECT_EQ(o.game_speed, 10);
  EXPECT_EQ(o.display_time, 10);
  EXPECT_EQ(o.report_mask, 0x7F);
  EXPECT_EQ(o.work_buf, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(vk::work_buf_ptr)));
}

TEST_F(FlowTest, CurrentLowBitsOfOrderAndSoundFlagsSurviveTheRead) {
  file_write(option_path(), option_file_image(full_block()));
  vk::option_block_init();
  vk::opt_block.order_flags = 0x05;
  vk::opt_block.sound_flags = vk::SOUND_BGM_OFF | vk::SOUND_BGM_NONE;
  vk::option_file_read();
  EXPECT_EQ(vk::opt_block.order_flags, 0x35);
  EXPECT_EQ(vk::opt_block.sound_flags,
            vk::SOUND_BGM_OFF | vk::SOUND_BGM_NONE | vk::SOUND_SE_OFF | vk::SOUND_CALL_OFF);
}

// The settings bytes 7 to 20 as start-up takes them from full_block().
std::vector<uint8_t> full_settings() {
  std::vector<uint8_t> b = full_block();
  b[offsetof(vk::opt_rec, order_flags)] = 0x30;
  b[offsetof(vk::opt_rec, sound_flags)] = vk::SOUND_SE_OFF | vk::SOUND_CALL_OFF;
  return std::vector<uint8_t>(b.begin() + offsetof(vk::opt_rec, view_flags),
                              b.begin() + offsetof(vk::opt_rec, report_mask) + 1);
}

std::vector<uint8_t> settings_now() {
  const std::vector<uint8_t> b = block_bytes();
  return std::vector<uint8_t>(b.begin() + offsetof(vk::opt_rec, view_flags),
                              b.begin() + offsetof(vk::opt_rec, report_mask) + 1);
}

// An odd file costs only what it lacks or what the game cannot use: each such setting alone goes
// back to its default, with a word on the terminal; every other setting, and a value the game
// uses safely (undefined bits, a mouse speed or view origin its users bound), survives.
TEST_F(FlowTest, OddFileKeepsEverySettingTheGameCanUse) {
  constexpr size_t SIZE = SIZE_MAX;  // the edit sets the file's size
  struct Edit {
    size_t offset;  // byte of the block, or SIZE
    int value;
  };
  struct Want {
    size_t offset;  // byte of the block
    int value;
  };
  struct Case {
    const char* what;
    std::vector<Edit> edits;
    std::vector<Want> changed;  // the settings that differ from the undamaged file's
    bool told;                  // the file is named as damaged
  };
  const size_t view = offsetof(vk::opt_rec, view_flags), map = offsetof(vk::opt_rec, map_options);
  const size_t stop = offsetof(vk::opt_rec, stop_mode), speed = offsetof(vk::opt_rec, game_speed);
  const size_t shown = offsetof(vk::opt_rec, display_time),
               mouse = offsetof(vk::opt_rec, mouse_speed);
  const size_t reports = offsetof(vk::opt_rec, report_mask);
  const Case cases[] = {
      {"mouse speed 30, speed 7, display time 5",
       {{mouse, 30}, {speed, 7}, {shown, 5}},
       {{mouse, 30}, {speed, 7}, {shown, 5}},
       false},
      {"undefined bits in every bit byte",
       {{view, 0x04 | 0x80},
        {offsetof(vk::opt_rec, line_map_features), 0xFF},
        {offsetof(vk::opt_rec, line_map_labels), 0xE0},
        {offsetof(vk::opt_rec, battle_view), 0xB3},
        {offsetof(vk::opt_rec, order_flags), 0xCF},
        {map, 0x02},
        {reports, 0x80}},
       {{view, 0x84},
        {offsetof(vk::opt_rec, line_map_features), 0xFF},
        {offsetof(vk::opt_rec, line_map_labels), 0xE0},
        {offsetof(vk::opt_rec, battle_view), 0xB3},
        {offsetof(vk::opt_rec, order_flags), 0xC0},
        {map, 0x02},
        {reports, 0x80}},
       false},
      {"mouse speed and view origin beyond their range",
       {{mouse, 200},
        {offsetof(vk::opt_rec, saved_view_x), 54},
        {offsetof(vk::opt_rec, saved_view_y), 255}},
       {{mouse, 200},
        {offsetof(vk::opt_rec, saved_view_x), 54},
        {offsetof(vk::opt_rec, saved_view_y), 255}},
       false},
      {"stop interval 5: the turn mode stays", {{stop, 0x35}}, {{stop, 0x30}}, true},
      {"stop interval 15, turn bits clear", {{stop, 0x0F}}, {{stop, 0x00}}, true},
      {"speed 11", {{speed, 11}}, {{speed, 1}}, true},
      {"speed 255 and display time 0", {{speed, 255}, {shown, 0}}, {{speed, 1}, {shown, 3}}, true},
      {"display time 11", {{shown, 11}}, {{shown, 3}}, true},
      {"file ends after the settings", {{SIZE, 32 + 21}}, {}, false},
      {"file ends within the block", {{SIZE, 80}}, {}, false},
      {"file ends before the report mask", {{SIZE, 32 + 20}}, {{reports, 0}}, true},
      {"file ends after the map options",
       {{SIZE, 32 + 13}},
       {{offsetof(vk::opt_rec, sound_flags), 0},
        {mouse, 6},
        {offsetof(vk::opt_rec, saved_view_x), 15},
        {offsetof(vk::opt_rec, saved_view_y), 15},
        {stop, 0},
        {speed, 1},
        {shown, 3},
        {reports, 0}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> image = option_file_image(full_block());
    for (const Edit& e : c.edits) {
      if (e.offset == SIZE)
        image.resize(static_cast<size_t>(e.value));
      else
        image[vk::OPTION_BANNER_SIZE + e.offset] = static_cast<uint8_t>(e.value);
    }
    file_write(option_path(), image);
    testing::internal::CaptureStdout();
    read_at_start_up();
    const std::string out = testing::internal::GetCapturedStdout();
    const bool told =
        out.find(vk::platform::sjis_to_utf8("DATA2/OPTION.VKP ファイルが壊れています\n")) !=
        std::string::npos;
    EXPECT_EQ(told, c.told) << out;
    std::vector<uint8_t> want = full_settings();
    for (const Want& w : c.changed) want[w.offset - view] = static_cast<uint8_t>(w.value);
    EXPECT_EQ(settings_now(), want);
  }
}

// A file holding none of the settings, or no plain file at all, gives every default.
TEST_F(FlowTest, FileWithoutSettingsGivesTheDefaults) {
  struct Case {
    const char* what;
    size_t size;  // of the file, or SIZE_MAX for a folder in its place
  };
  for (const Case c : {Case{"empty file", 0}, Case{"banner only", 32},
                       Case{"ends before the settings", 32 + 7}, Case{"a folder", SIZE_MAX}}) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(option_path());
    if (c.size == SIZE_MAX) {
      std::filesystem::create_directory(option_path());
    } else {
      std::vector<uint8_t> image = option_file_image(full_block());
      image.resize(c.size);
      file_write(option_path(), image);
    }
    testing::internal::CaptureStdout();
    read_at_start_up();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(vk::platform::sjis_to_utf8("DATA2/OPTION.VKP ファイル")), std::string::npos)
        << out;
    expect_defaults();
  }
  std::filesystem::remove_all(option_path());
}

// A file longer than the game's: its block is read as in any other file, and the file written
// at the end keeps what follows the block.
TEST_F(FlowTest, LongerFileKeepsItsSettingsAndItsLength) {
  struct Case {
    const char* what;
    size_t extra;  // bytes after the block
  };
  for (const Case c : {Case{"one byte more", 1}, Case{"many pages more", 3 * 4096 + 17}}) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> image = option_file_image(full_block());
    for (size_t i = 0; i < c.extra; ++i) image.push_back(static_cast<uint8_t>(i * 7 + 1));
    file_write(option_path(), image);
    testing::internal::CaptureStdout();
    read_at_start_up();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find(vk::platform::sjis_to_utf8("ファイルが壊れています")), std::string::npos)
        << out;
    EXPECT_EQ(vk::opt_block.game_speed, 10);
    EXPECT_EQ(vk::opt_block.stop_mode, 0x30);
    EXPECT_EQ(vk::opt_block.line_map_features, 0xFE);

    vk::opt_block.game_speed = 4;
    vk::option_save();
    const std::vector<uint8_t> written = file_bytes(option_path());
    ASSERT_EQ(written.size(), image.size());
    const std::vector<uint8_t> head = option_file_image(block_bytes());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), written.begin()));
    EXPECT_TRUE(std::equal(image.begin() + vk::OPTION_FILE_SIZE, image.end(),
                           written.begin() + vk::OPTION_FILE_SIZE))
        << "what follows the block is kept";
    EXPECT_FALSE(std::filesystem::exists(option_path() + ".new"));
  }
}

// Every value a row of the option screens can set is written by the end of a run, passes the
// check of the next start and is read back, unless its setting is one the next run starts anew.
TEST_F(FlowTest, EveryValueTheOptionScreensSetSurvivesTheFile) {
  vk::view_origin_x = 15;
  vk::view_origin_y = 15;
  for (int i = 0; i < vk::option_def_count; ++i) {
    const vk::option_def& d = vk::option_defs[i];
    if (d.screen == vk::option_screen::NONE) continue;
    SCOPED_TRACE(vk::platform::sjis_to_utf8(d.name));
    int shift = 0;
    while (!(d.mask & (1 << shift))) ++shift;
    const int top = d.mask >> shift;
    const int low =
        d.kind == vk::option_kind::NUMBER || d.kind == vk::option_kind::CHOICE ? d.low : 0;
    const int high =
        d.kind == vk::option_kind::NUMBER || d.kind == vk::option_kind::CHOICE ? d.high : top;
    for (int v = low; v <= high; ++v) {
      SCOPED_TRACE(v);
      std::filesystem::remove(option_path());
      read_at_start_up();  // no file: the defaults
      const int start = vk::option_value(d, vk::opt_block);
      vk::option_value_set(d, vk::opt_block, v);
      ASSERT_EQ(vk::option_value(d, vk::opt_block), v);
      vk::option_save();
      const std::vector<uint8_t> written = file_bytes(option_path());
      ASSERT_EQ(written.size(), static_cast<size_t>(vk::OPTION_FILE_SIZE));
      vk::opt_rec written_block;
      std::memcpy(&written_block, written.data() + vk::OPTION_BANNER_SIZE, sizeof(written_block));
      for (int k = 0; k < vk::option_def_count; ++k)
        EXPECT_EQ(vk::option_setting_usable(vk::option_defs[k], written_block), 1) << k;
      testing::internal::CaptureStdout();
      read_at_start_up();
      const std::string out = testing::internal::GetCapturedStdout();
      EXPECT_EQ(out.find(vk::platform::sjis_to_utf8("ファイル")), std::string::npos) << out;
      EXPECT_EQ(vk::option_value(d, vk::opt_block), d.carried ? v : start);
    }
  }
}

// The list itself: no two settings share a bit, and every row has the texts it shows.
TEST(OptionTable, SettingsOwnTheirBitsAndRowsTheirTexts) {
  uint8_t owned[sizeof(vk::opt_rec)] = {};
  for (int i = 0; i < vk::option_def_count; ++i) {
    const vk::option_def& d = vk::option_defs[i];
    SCOPED_TRACE(i);
    ASSERT_LT(d.offset, sizeof(vk::opt_rec));
    EXPECT_NE(d.mask, 0);
    EXPECT_EQ(owned[d.offset] & d.mask, 0) << "a bit owned twice";
    owned[d.offset] |= d.mask;
    EXPECT_EQ(d.screen != vk::option_screen::NONE, d.name != nullptr);
    if (d.kind == vk::option_kind::FLAG) {
      EXPECT_NE(d.value_text, nullptr);
    }
    if (d.kind == vk::option_kind::CHOICE) {
      ASSERT_NE(d.value_text, nullptr);
      for (int v = d.low; v <= d.high; ++v) EXPECT_NE(d.value_text[v], nullptr);
    }
  }
  // Only the settings bytes 7 to 20 are the player's.
  for (size_t at = 0; at < sizeof(owned); ++at) {
    EXPECT_EQ(owned[at] != 0,
              at >= offsetof(vk::opt_rec, view_flags) && at <= offsetof(vk::opt_rec, report_mask))
        << at;
  }
  // Each screen shows its entries in the list's order, each once, and in the real-time phase
  // only those it keeps there; the totals the menus lay out by agree with the rows shown.
  for (vk::option_screen screen : {vk::option_screen::OPTION1, vk::option_screen::OPTION2})
    for (bool real_time : {false, true}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(screen) << " " << real_time);
      int row = 0;
      for (int i = 0; i < vk::option_def_count; ++i) {
        const vk::option_def& d = vk::option_defs[i];
        if (d.screen != screen || (real_time && !d.in_real_time)) continue;
        EXPECT_EQ(vk::option_row(screen, row++, real_time), &d) << d.name;
      }
      EXPECT_EQ(vk::option_row(screen, row, real_time), nullptr);
      EXPECT_EQ(vk::option_row_total(screen, real_time), row);
      EXPECT_GT(row, 0);
    }
  // The real-time phase leaves out some of OPTION1's rows and none of OPTION2's.
  EXPECT_LT(vk::option_row_total(vk::option_screen::OPTION1, true),
            vk::option_row_total(vk::option_screen::OPTION1, false));
  EXPECT_EQ(vk::option_row_total(vk::option_screen::OPTION2, true),
            vk::option_row_total(vk::option_screen::OPTION2, false));
}

TEST_F(FlowTest, DeveloperSwitchFollowsOnlyTheMarkerFile) {
  std::string here = std::filesystem::current_path().string();
  std::string dir = harness::temp_dir("cwd");
  ASSERT_EQ(chdir(dir.c_str()), 0);
  std::vector<uint8_t> block = full_block();  // its sound byte has bit 7 set
  file_write(option_path(), option_file_image(block));
  read_at_start_up();
  EXPECT_FALSE(vk::opt_block.sound_flags & vk::DEV_MODE);

  file_write(dir + "quorvell.dev", {});  // names are matched without regard to case
  read_at_start_up();
  EXPECT_TRUE(vk::opt_block.sound_flags & vk::DEV_MODE);
  EXPECT_TRUE(vk::opt_block.sound_flags & vk::SOUND_SE_OFF);

  vk::opt_block.sound_flags |= vk::DEV_MODE;
  std::filesystem::remove(dir + "quorvell.dev");
  vk::dev_marker_check();
  EXPECT_FALSE(vk::opt_block.sound_flags & vk::DEV_MODE);
  ASSERT_EQ(chdir(here.c_str()), 0);
  harness::remove_tree(dir);
}

TEST_F(FlowTest, GameQuitWritesTheBlockAndTheNextStartReadsItBack) {
  ASSERT_EQ(game().run_frames(2), 2);
  vk::opt_block.view_flags = vk::VIEW_LINE_MAP | vk::VIEW_RADAR_RINGS;
  vk::opt_block.line_map_features = 0xC2;
  vk::opt_block.line_map_labels = 0x1C;
  vk::opt_block.battle_view = 0x4D;
  vk::opt_block.order_flags = vk::REFILL_AUTO;
  vk::opt_block.map_options = vk::MAP_CLOUDS_OFF;
  vk::opt_block.sound_flags = vk::SOUND_SE_OFF | vk::SOUND_BGM_OFF;
  vk::opt_block.stop_mode = vk::TURN_SKIP_DAY | vk::STOP_HOUR;
  vk::opt_block.game_speed = 7;
  vk::opt_block.display_time = 8;
  vk::opt_block.report_mask = vk::REP_BATTLE | vk::REP_CRASH;
  vk::opt_block.player_side = 2;
  vk::view_origin_x = 21;
  vk::view_origin_y = 9;

  vk::game_quit();
  EXPECT_EQ(vk::quit_flag, 1);
  std::vector<uint8_t> written = file_bytes(option_path());
  ASSERT_EQ(written.size(), 104u);
  EXPECT_EQ(written, option_file_image(block_bytes()));
  EXPECT_EQ(vk::opt_block.saved_view_x, 21);
  EXPECT_EQ(vk::opt_block.saved_view_y, 9);
  EXPECT_FALSE(std::filesystem::exists(option_path() + ".new"));
  const vk::opt_rec saved = vk::opt_block;

  // The frame ends the program; the window's destruction writes the same file again.
  ASSERT_TRUE(game().run_to_exit());
  EXPECT_EQ(file_bytes(option_path()), written);

  harness::Game second;
  file_write(second.install_dir() + "DATA2/OPTION.VKP", written);
  ASSERT_TRUE(second.start());
  ASSERT_EQ(second.run_frames(1), 1);
  const vk::opt_rec& o = vk::opt_block;
  EXPECT_EQ(0, std::memcmp(&o.view_flags, &saved.view_flags, 4)) << "bytes 7-10";
  EXPECT_EQ(o.order_flags, saved.order_flags);
  EXPECT_EQ(o.map_options, saved.map_options);
  EXPECT_EQ(o.sound_flags, vk::SOUND_SE_OFF) << "the next run starts with BGM on";
  EXPECT_EQ(0, std::memcmp(&o.mouse_speed, &saved.mouse_speed, 7)) << "bytes 14-20";
  EXPECT_EQ(o.player_side, 0);
  EXPECT_TRUE(second.close_window());
}

TEST_F(FlowTest, NoFileIsWrittenBeforeTheRunHasReadIt) {
  // Closing the window before the first step: the block holds start values only.
  std::vector<uint8_t> image = option_file_image(full_block());
  file_write(option_path(), image);
  ASSERT_TRUE(game().close_window());
  EXPECT_EQ(file_bytes(option_path()), image);
}

TEST_F(FlowTest, FailedWriteKeepsTheOldFile) {
  ASSERT_EQ(game().run_frames(1), 1);
  std::vector<uint8_t> image = option_file_image(full_block());
  file_write(option_path(), image);
  // Something in the way of the new file: the old one stays whole.
  std::filesystem::create_directory(option_path() + ".new");
  vk::game_quit();
  EXPECT_EQ(file_bytes(option_path()), image);
  std::filesystem::remove(option_path() + ".new");
  // No DATA2 folder at all: nothing is written and nothing fails.
  std::filesystem::remove_all(install() + "DATA2");
  vk::option_save();
  EXPECT_FALSE(std::filesystem::exists(option_path()));
}

}  // namespace
