// The status windows of the troop in cur_troop: the history's cells and size, the experience
// bar, the movement minutes and the fuel figures with a zero consumption.
#include <gtest/gtest.h>

#include "engine/draw.h"
#include "engine/video.h"
#include "screens/data_sheets.h"
#include "screens_fixture.h"
#include "world/world.h"

namespace {

// Each test edits the troop in cur_troop and then draws one window that reads it. SetUp builds
// slot 3 from the kit's first aircraft type and loads that slot into cur_troop.
class TroopStatus : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    const int type = kit_type(0);
    ASSERT_NE(type, 0);
    // A non-positive result from troop_setup fails the fixture before cur_troop is loaded.
    ASSERT_GT(vk::troop_setup(3, static_cast<int16_t>(type), 48), 0);
    vk::cur_troop_load(3);
  }
  // Pixels are compared as stored values, so colour() turns a palette index into the same form
  // through BASE_COLOR_VALUES.
  static uint32_t px(int x, int y) { return vk::draw_target->row(y)[x]; }
  static uint32_t colour(int c) { return vk::BASE_COLOR_VALUES[c]; }
};

TEST_F(TroopStatus, HistoryHasACellPerAircraftSixToARow) {
  vk::troop_rec& t = vk::cur_troop;
  t.planes_max = 7;
  // A heavy bomber's durability: three digits in the header and in every cell.
  t.hp_max = 200;
  // The values cover three, two and one digits and zero, and each is expected as a three-character
  // cell; std::stoi drops the padding.
  const int hp[7] = {200, 199, 150, 100, 99, 9, 0};
  for (int i = 0; i < 7; ++i) t.hp[i] = static_cast<uint8_t>(hp[i]);
  t.level = 7;
  t.fatigue = 30;
  t.sorties = 12;
  t.strikes = 4;
  auto win = [] { vk::troop_data_window(); };
  log_start();
  EXPECT_FALSE(frame(win));
  const std::string header = at(26, 100 + 28);
  // A fatigue of 30 is expected to show as 3 in the header.
  EXPECT_EQ(header, filled("経験値 ００ : 疲労度 ００ : 耐久度 000", 7, 3, 200));
  EXPECT_NE(header.find("200"), std::string::npos);
  EXPECT_LE(26 + static_cast<int>(header.size()), 25 + 40 - 1) << "the line ends inside the window";
  EXPECT_EQ(at(26, 100 + 46), filled("出撃回数000 : 爆撃回数 000", 12, 4));
  for (int i = 0; i < 7; ++i) {
    // For example, the seventh aircraft (i = 6) wraps to column 29 of the second row, at y 100 +
    // 88 + 20 + 1 = 209.
    const int col = 27 + 6 * (i % 6) + 2;
    const int y = 100 + 88 + 20 * (i / 6) + 1;
    const std::string cell = at(col, y);
    EXPECT_EQ(cell.size(), 3u) << i;
    EXPECT_EQ(std::stoi(cell), hp[i]) << i;
  }
  EXPECT_EQ(at(27 + 6 + 2, 100 + 88 + 20 + 1), "") << "the second row holds one cell";
  EXPECT_TRUE(click(win, 0, 0, 1));
}

TEST_F(TroopStatus, LevelBarIsOnePixelPerPoint) {
  // x is 17 * 8 + 24 = 160, the left edge of the bar's box; the bar row is y + 36 = 136.
  const int col = 17, y = 100, x = col * 8 + 24;
  auto win = [] { vk::troop_level_window(17, 100); };
  vk::cur_troop.exp = 99;
  EXPECT_FALSE(frame(win));
  EXPECT_EQ(px(x, y + 36), colour(15)) << "the box's frame";
  EXPECT_EQ(px(x + 2, y + 36), colour(14));
  // The bar starts at x + 2, so 99 points fill x + 2 through x + 100, and x + 101 stays black.
  EXPECT_EQ(px(x + 100, y + 36), colour(14)) << "99 px long";
  EXPECT_EQ(px(x + 101, y + 36), colour(0));
  EXPECT_TRUE(click(win, 0, 0, 1));

  vk::cur_troop.exp = 0;
  EXPECT_FALSE(frame(win));
  EXPECT_EQ(px(x + 2, y + 36), colour(0)) << "no experience, no bar";
  EXPECT_TRUE(click(win, 0, 0, 1));
}

TEST_F(TroopStatus, MovementMinutesAreRoundedUp) {
  vk::troop_rec& t = vk::cur_troop;
  t.speed_mode = vk::SPEED_FULL;
  t.move_wait = 7;
  t.ticks_cruise = 13;
  t.ticks_full = 6;
  t.tank_delay = 1;
  auto win = [] { vk::troop_speed_window(17, 170); };
  log_start();
  EXPECT_FALSE(frame(win));
  EXPECT_EQ(at(18, 179), "全速移動中");
  // At full speed, a move_wait of 7 is expected as 2 minutes. The times line expects 3, 1 and 1
  // from ticks_cruise 13, ticks_full 6 and tank_delay 1.
  EXPECT_EQ(at(18, 199), filled("約００分で次へ移動します", 2));
  EXPECT_EQ(at(18, 239), filled("移動時間 ００分００分＋約０分", 3, 1, 1));
  EXPECT_TRUE(click(win, 0, 0, 1));

  t.move_wait = 0;
  log_start();
  EXPECT_FALSE(frame(win));
  EXPECT_EQ(at(18, 199), "") << "a troop that waits for nothing";
  EXPECT_TRUE(click(win, 0, 0, 1));
}

TEST_F(TroopStatus, FuelWithoutConsumptionShowsNoRange) {
  vk::troop_rec& t = vk::cur_troop;
  t.fuel = 300;
  t.tank_fuel = 100;
  t.fuel_max = 600;
  t.tank_max = 200;
  t.fuel_cruise = 4;
  t.fuel_full = 0;
  auto win = [] { vk::troop_fuel_window(17, 250); };
  log_start();
  EXPECT_FALSE(frame(win));
  // The fuel is 300 + 100 = 400 litres, and 400 of 600 + 200 = 800 is 50%.
  EXPECT_EQ(at(18, 260), filled("燃料 ０００００㍑０００%", 400, 50));
  // 400 litres at a cruise consumption of 4 gives 100, and the zero full-speed consumption is
  // expected to show 0.
  EXPECT_EQ(at(18, 320), filled("航続距離 ０００h０００h", 100, 0));
  EXPECT_TRUE(click(win, 0, 0, 1));

  t.fuel_max = t.tank_max = 0;
  t.fuel = t.tank_fuel = 0;
  log_start();
  EXPECT_FALSE(frame(win));
  // With both capacities zero, the percentage is expected as 0 rather than a division by zero.
  EXPECT_EQ(at(18, 260), filled("燃料 ０００００㍑０００%", 0, 0)) << "no capacity at all";
  EXPECT_TRUE(click(win, 0, 0, 1));

  auto tired = [] { vk::tiredness_window(17, 100); };
  t.fatigue = 57;
  log_start();
  EXPECT_FALSE(frame(tired));
  // A fatigue of 57 shows as 5, with the units digit dropped.
  EXPECT_EQ(at(19, 108), filled("疲労度 ０", 5));
  EXPECT_TRUE(click(tired, 0, 0, 1));
}

}  // namespace
