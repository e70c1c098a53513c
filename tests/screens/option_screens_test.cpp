// The two option screens: every row's toggle or value as a click at its row changes it, which
// rows close the box for a redraw, the sub-menus and number inputs, and the rows the real-time
// phase and a campaign map hold back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/sound.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "flow/option_table.h"
#include "screens/option_screens.h"
#include "screens_fixture.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/world.h"

namespace {

constexpr int COL1 = 26, COL2 = 34, TOP = 16;

// The middle of row `row` of a menu box at (col, y) whose rows start at y + first.
int row_x(int col) {
  return col * 8 + 60;
}
int row_y(int y, int row, int first = 8) {
  return y + first + 19 * row + 8;
}

// The row of a screen that changes `bits` of the setting's byte, as the screen shows it: the
// tests find each row by the setting it names, so that a row added moves none of them.
int row_of(vk::option_screen screen, const uint8_t* field, uint8_t bits, bool real_time = false) {
  const size_t offset = static_cast<size_t>(field - reinterpret_cast<uint8_t*>(&vk::opt_block));
  for (int row = 0; const vk::option_def* d = vk::option_row(screen, row, real_time); ++row)
    if (d->offset == offset && (d->mask & bits) == bits) return row;
  ADD_FAILURE() << "no row for byte " << offset << " bits " << int{bits};
  return 0;
}
int row1(const uint8_t* field, uint8_t bits) {
  return row_of(vk::option_screen::OPTION1, field, bits);
}
int row2(const uint8_t* field, uint8_t bits) {
  return row_of(vk::option_screen::OPTION2, field, bits);
}
// The top of the sub-menu or number input of a row of a box whose top is TOP.
int sub_top(vk::option_screen screen, int row) {
  return vk::option_sub_top(*vk::option_row(screen, row, false), TOP, row);
}

class OptionScreens : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    saved = vk::opt_block;
    std::memcpy(vk::opt_block.mode_tag, "su", 2);
    vk::opt_block.sound_flags = 0;
    vk::opt_block.stop_mode = 0;
    vk::opt_block.battle_view = 0;
    vk::opt_block.order_flags = 0;
    vk::opt_block.report_mask = 0;
    vk::opt_block.line_map_features = 0x36;
    vk::opt_block.line_map_labels = 0x03;
    vk::opt_block.display_time = 3;
    vk::opt_block.game_speed = 1;
    vk::ui_flags = 0;
    // The bar's entries lie below the boxes, as on a map screen.
    vk::window_rect_set(0, 0, 0, 1, 1);
    vk::window_rect_set(1, vk::RECT_END, 0, 0, 0);
  }
  void TearDown() override {
    vk::opt_block = saved;
    vk::map_hdr.camp = 0;
    ScreenTest::TearDown();
  }
  static bool option1() {
    return frame([] { vk::option_menu(COL1, TOP); });
  }
  static bool click1(int x, int y, int buttons = 1) {
    return click([] { vk::option_menu(COL1, TOP); }, x, y, buttons);
  }
  static bool click2(int x, int y, int buttons = 1) {
    return click([] { vk::game_option_menu(COL2, TOP); }, x, y, buttons);
  }
  vk::opt_rec saved{};
};

TEST_F(OptionScreens, Option1Toggles) {
  const struct {
    uint8_t* field;
    uint8_t bit;
    bool closes;
  } cases[] = {
      {&vk::opt_block.sound_flags, vk::SOUND_SE_OFF, false},
      {&vk::opt_block.sound_flags, vk::SOUND_CALL_OFF, false},
      {&vk::opt_block.sound_flags, vk::SOUND_BGM_OFF, false},
      {&vk::opt_block.map_options, vk::MAP_HEX_FRAME, true},
      {&vk::opt_block.map_options, vk::MAP_CLOUDS_OFF, true},
      {&vk::opt_block.map_options, vk::MAP_SEARCH_OFF, true},
  };
  for (const auto& c : cases) {
    const int row = row1(c.field, c.bit);
    SCOPED_TRACE(row);
    vk::ui_flags = 0;
    const uint8_t before = *c.field;
    EXPECT_FALSE(option1());
    EXPECT_EQ(click1(row_x(COL1), row_y(TOP, row)), c.closes);
    EXPECT_EQ(*c.field, before ^ c.bit);
    EXPECT_EQ((vk::ui_flags & vk::UI_BREAK) != 0, c.closes);
    if (c.closes) {
      EXPECT_TRUE(vk::ui_flags & vk::UI_REDRAW_MAP);
      EXPECT_TRUE(vk::ui_flags & vk::UI_REDRAW_SUB) << "whole-map scale";
    } else {
      EXPECT_TRUE(click1(300, 300, 2));
    }
    *c.field = before;
  }
}

TEST_F(OptionScreens, MapRedrawsFollowTheView) {
  // The line map does not show the hex frame; the detail view has no sub map to redraw.
  vk::opt_block.view_flags = vk::VIEW_LINE_MAP | vk::VIEW_DETAIL;
  EXPECT_FALSE(option1());
  EXPECT_TRUE(click1(row_x(COL1), row_y(TOP, row1(&vk::opt_block.map_options, vk::MAP_HEX_FRAME))));
  EXPECT_EQ(vk::ui_flags, vk::UI_BREAK);
  vk::opt_block.view_flags = 0;
}

TEST_F(OptionScreens, BgmSwitchActsThroughTheMusicRequests) {
  const int bgm = row1(&vk::opt_block.sound_flags, vk::SOUND_BGM_OFF);
  vk::bgm_request = 3;
  EXPECT_FALSE(option1());
  EXPECT_FALSE(click1(row_x(COL1), row_y(TOP, bgm)));
  EXPECT_TRUE(vk::opt_block.sound_flags & vk::SOUND_BGM_OFF);
  EXPECT_EQ(vk::bgm_track, -1) << "stopped at once";
  EXPECT_FALSE(click1(row_x(COL1), row_y(TOP, bgm)));
  EXPECT_EQ(vk::bgm_track, 3) << "the last request plays again";
  EXPECT_TRUE(click1(300, 300, 2));
  vk::bgm_stop();

  // Without a MIDI device the row refuses.
  vk::opt_block.sound_flags = vk::SOUND_BGM_OFF | vk::SOUND_BGM_NONE;
  EXPECT_FALSE(option1());
  EXPECT_FALSE(click1(row_x(COL1), row_y(TOP, bgm)));
  EXPECT_EQ(vk::opt_block.sound_flags, vk::SOUND_BGM_OFF | vk::SOUND_BGM_NONE);
  EXPECT_TRUE(click1(300, 300, 2));
}

TEST_F(OptionScreens, SearchRowHeldBack) {
  // The real-time phase leaves the search row out: none of its rows is the search row, and
  // below its last row nothing answers.
  const int search = row1(&vk::opt_block.map_options, vk::MAP_SEARCH_OFF);
  const int shown = vk::option_row_total(vk::option_screen::OPTION1, true);
  for (int row = 0; row < shown; ++row)
    EXPECT_NE(vk::option_row(vk::option_screen::OPTION1, row, true),
              vk::option_row(vk::option_screen::OPTION1, search, false));
  std::memcpy(vk::opt_block.mode_tag, "ml", 2);
  EXPECT_EQ(vk::option_row_count(), shown);
  EXPECT_FALSE(option1());
  EXPECT_FALSE(click1(row_x(COL1), row_y(TOP, shown)));
  EXPECT_EQ(vk::opt_block.map_options, 0);
  EXPECT_TRUE(click1(300, 300, 2));

  // On a campaign map it is shown in green and refuses.
  std::memcpy(vk::opt_block.mode_tag, "su", 2);
  vk::map_hdr.camp = 1;
  log_start();
  EXPECT_FALSE(option1());
  const std::string value = at(COL1 + 14, TOP + 8 + 19 * search);
  EXPECT_FALSE(value.empty());
  bool green = false;
  for (const auto& t : logged())
    if (t.col == COL1 + 14 && t.y == TOP + 8 + 19 * search) green = t.colour == 10;
  EXPECT_TRUE(green);
  EXPECT_FALSE(click1(row_x(COL1), row_y(TOP, search)));
  EXPECT_EQ(vk::opt_block.map_options, 0);
  EXPECT_TRUE(click1(300, 300, 2));
}

TEST_F(OptionScreens, Option1SubMenusAndDisplayTime) {
  const int features = row1(&vk::opt_block.line_map_features, 0x02);
  const int labels = row1(&vk::opt_block.line_map_labels, 0x02);
  const int display_time = row1(&vk::opt_block.display_time, 0xFF);
  constexpr auto OPTION1 = vk::option_screen::OPTION1;
  EXPECT_FALSE(option1());
  // 線地図: the coast layer off in its menu; on the tile map the box stays open.
  EXPECT_FALSE(click1(row_x(COL1), row_y(TOP, features)));
  EXPECT_FALSE(click1(row_x(COL1 + 10), row_y(sub_top(OPTION1, features), 0, 9)));
  EXPECT_EQ(vk::opt_block.line_map_features, 0x34);
  EXPECT_FALSE(click1(300, 300, 2));
  EXPECT_EQ(vk::ui_flags & vk::UI_BREAK, 0);
  // 線地図の内容表示: troop names off.
  EXPECT_FALSE(click1(row_x(COL1), row_y(TOP, labels)));
  EXPECT_FALSE(click1(row_x(COL1 + 10), row_y(sub_top(OPTION1, labels), 1, 9)));
  EXPECT_EQ(vk::opt_block.line_map_labels, 0x01);
  EXPECT_FALSE(click1(300, 300, 2));
  // 表示時間: one up and OK; a right click leaves it.
  const int input_y = sub_top(OPTION1, display_time) + 20 + 29 + 8;
  EXPECT_FALSE(click1(row_x(COL1), row_y(TOP, display_time)));
  EXPECT_FALSE(click1((COL1 + 24 + 7) * 8 + 4, input_y));
  EXPECT_FALSE(click1((COL1 + 24 + 5) * 8 + 4, input_y));
  EXPECT_EQ(vk::opt_block.display_time, 4);
  EXPECT_FALSE(click1(row_x(COL1), row_y(TOP, display_time)));
  EXPECT_FALSE(click1(300, 300, 2));
  EXPECT_EQ(vk::opt_block.display_time, 4);
  EXPECT_TRUE(click1(300, 300, 2));
}

TEST_F(OptionScreens, Option2Rows) {
  const struct {
    uint8_t* field;
    uint8_t bit;
  } toggles[] = {
      {&vk::opt_block.battle_view, vk::AA_VIEW_ON},
      {&vk::opt_block.order_flags, vk::ORDERS_AUTO},
      {&vk::opt_block.order_flags, vk::REFILL_AUTO},
  };
  EXPECT_FALSE(frame([] { vk::game_option_menu(COL2, TOP); }));
  for (const auto& c : toggles) {
    const int row = row2(c.field, c.bit);
    EXPECT_FALSE(click2(row_x(COL2), row_y(TOP, row))) << "OPTION2 stays open";
    EXPECT_TRUE(*c.field & c.bit) << row;
  }
  vk::opt_block.battle_view = 0;
  vk::opt_block.order_flags = 0;

  // Each sub-menu opens beside its row: (col + 10, y + 19 row - 10).
  auto sub_y = [](int row) { return TOP + 19 * row - 10; };
  const struct {
    uint8_t bits;  // the row's bits in the byte
    int choice;
    uint8_t* field;
    uint8_t expected;
  } choices[] = {
      {0x0F, 4, &vk::opt_block.stop_mode, vk::STOP_ON_REPORT},
      {vk::TURN_SKIP_NIGHT, 3, &vk::opt_block.stop_mode,
       vk::STOP_ON_REPORT | vk::TURN_SKIP_NIGHT | vk::TURN_SKIP_DAY},
      {vk::BOMB_VIEW_ON, 4, &vk::opt_block.battle_view, 0x07},
      {vk::FIGHT_VIEW_ON, 1, &vk::opt_block.battle_view, 0x17},
  };
  for (const auto& c : choices) {
    const int row = row2(c.field, c.bits);
    EXPECT_FALSE(click2(row_x(COL2), row_y(TOP, row)));
    EXPECT_FALSE(click2(row_x(COL2 + 10), row_y(sub_y(row), c.choice, 28)));
    EXPECT_EQ(*c.field, c.expected) << "row " << row;
  }
  // 報告表示: two categories on, then the menu closed.
  const int reports = row2(&vk::opt_block.report_mask, vk::REP_INTERCEPT);
  EXPECT_FALSE(click2(row_x(COL2), row_y(TOP, reports)));
  EXPECT_FALSE(click2(row_x(COL2 + 10), row_y(sub_y(reports), 1, 8)));
  EXPECT_FALSE(click2(row_x(COL2 + 10), row_y(sub_y(reports), 6, 8)));
  EXPECT_EQ(vk::opt_block.report_mask, 0);
  EXPECT_FALSE(click2(300, 300, 2));
  EXPECT_EQ(vk::opt_block.report_mask, vk::REP_INTERCEPT | vk::REP_LAUNCH);
  // 進行速度 takes 0 as well.
  const int speed = row2(&vk::opt_block.game_speed, 0xFF);
  const int input_y = sub_top(vk::option_screen::OPTION2, speed) + 20 + 29 + 8;
  EXPECT_FALSE(click2(row_x(COL2), row_y(TOP, speed)));
  EXPECT_FALSE(click2((COL2 + 24 + 3) * 8 + 4, input_y));
  EXPECT_FALSE(click2((COL2 + 24 + 5) * 8 + 4, input_y));
  EXPECT_EQ(vk::opt_block.game_speed, 0);
  EXPECT_TRUE(click2(300, 300, 2));
  EXPECT_EQ(vk::ui_flags & vk::UI_BREAK, 0);
}

TEST_F(OptionScreens, BattleViewTexts) {
  const struct {
    int value;
    const char* text;
  } cases[] = {{0, "見ない"},      {1, "簡易表示"},        {3, "簡易自動表示"},
               {5, "ﾘｱﾙﾌｧｲﾄ表示"}, {7, "ﾘｱﾙﾌｧｲﾄ自動表示"}, {6, "見ない"}};
  for (const auto& c : cases) {
    char out[24];
    vk::battle_view_text(out, c.value);
    EXPECT_STREQ(out, c.text) << c.value;
  }
}

}  // namespace
