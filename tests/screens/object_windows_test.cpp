// The information windows of a troop, a base, a salvo, a radar contact and a building: their
// texts for kit objects, how they close, and the troop an own airport's window hands back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/pages.h"
#include "mapview/map_view.h"
#include "screens/object_windows.h"
#include "screens_fixture.h"
#include "toolkit/window_table.h"
#include "world/world.h"

namespace {

// The column and top of a window of `width` columns by `height` px opened beside a hex: halfway
// down beside the hex's point, to its left from x 300 on, and kept inside the map; in the middle
// of the map when the view cannot show the hex. Asked once the window is open, so that the view
// has already moved to the hex.
struct place {
  int col = 0;
  int y = 0;
};
// Example: a hex drawn at (320, 200) with a window 22 columns by 90 px. The top is 200 - (90 + 16)
// / 2 = 147, which lies between 20 and 384 - 90, so it stays. Since 320 >= 300, the column is
// max(2, 40 - 22 - 5) = 13.
place window_beside(int hx, int hy, int width, int height) {
  int sx = 0, sy = 0;
  if (vk::hex_to_screen(hx, hy, &sx, &sy) != 0) return {30, 150};
  int t = sy - (height + 16) / 2;
  if (t < 20)
    t = 20;
  else if (t + height >= 384)
    t = 384 - height;
  if (sx >= 300) return {std::max(2, sx / 8 - width - 5), t};
  // Left of x 300 the window starts 4 columns right of the hex, unless its width would carry it
  // past column 73; then it ends at column 78. For example, sx 100 with width 22 gives 12 + 22 =
  // 34, so the column is 16.
  return {sx / 8 + width > 73 ? 78 - width : sx / 8 + 4, t};
}

// Sides 1 and 2 get nations 1 and 2, and side 2 gets the name the base window prints. type is the
// kit's first aircraft type, which every kit troop here is built from.
class ObjectWindows : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    vk::side_table[0].nation = 1;
    vk::side_table[1].nation = 2;
    std::strcpy(vk::side_table[1].name, "Enemy");
    type = kit_type(0);
    ASSERT_NE(type, 0) << "the kit has no aircraft type";
  }
  // A kit troop of side `side` with 6 aircraft.
  static vk::troop_rec& kit_troop(int index, int side, int type) {
    // EXPECT is used, not ASSERT, because the helper returns a reference. A failed setup still
    // lets the test run on and fail its own checks.
    EXPECT_GT(vk::troop_setup(static_cast<int16_t>(index), static_cast<int16_t>(type), 6), 0);
    vk::troop_rec& t = vk::troop_table[index];
    t.side = static_cast<int8_t>(side);
    std::strcpy(t.name, "Troop");
    t.level = 3;
    return t;
  }
  int type = 0;
};

TEST_F(ObjectWindows, TroopWindowShowsWhereTheTroopIs) {
  vk::troop_rec& t = kit_troop(4, 2, type);
  t.x = 20;
  t.y = 31;
  t.alt = vk::ALT_HIGH;
  auto win = [] { vk::troop_window(4); };
  log_start();
  EXPECT_FALSE(frame(win));
  const place w = window_beside(20, 31, 22, 90);
  const int c = w.col, y = w.y;
  ASSERT_NE(find(vk::nation_names[2]), nullptr);
  EXPECT_EQ(find(vk::nation_names[2])->col, c + 5);
  ASSERT_NE(find("Troop"), nullptr);
  EXPECT_EQ(find("Troop")->y, y + 47);
  // The counts row is built from the 6 aircraft and level 3 that kit_troop gives and from the
  // troop's radar value.
  const std::string counts = filled("00u Lv00 00R ", 6, 3, t.radar);
  ASSERT_NE(find(counts), nullptr);
  EXPECT_EQ(find(counts)->y, y + 65);
  // The place shows each axis one less than the stored hex: 20, 31 appears as 19, 30. The base,
  // salvo, airport and contact windows below follow the same rule.
  ASSERT_NE(find(filled("X00,Y00", 19, 30)), nullptr);
  ASSERT_NE(find("高空"), nullptr);
  EXPECT_EQ(find("高空")->col, c + 13);
  // Button 2 is the right button. click returns true once the window routine ends, and window_base
  // is back at 0 after it.
  EXPECT_TRUE(click(win, 0, 0, 2)) << "the right button closes it";
  EXPECT_EQ(vk::window_base, 0);

  // On the ground the airport's hex; without an airport the troop is lost.
  t.x = t.y = -1;
  t.alt = 0;
  // Town 0 is cleared and then made the airport at hex (8, 9); the grounded troop's window shows
  // that hex, one less on each axis.
  vk::town_table[0] = vk::town_rec{};
  vk::town_table[0].code = 38;
  vk::town_table[0].x = 8;
  vk::town_table[0].y = 9;
  t.airport = 0;
  log_start();
  EXPECT_FALSE(frame(win));
  EXPECT_NE(find(filled("X00,Y00 着陸", 7, 8)), nullptr);
  EXPECT_TRUE(click(win, 0, 0, 2));
  t.airport = -1;
  log_start();
  EXPECT_FALSE(frame(win));
  EXPECT_NE(find("X--,Y-- 壊滅"), nullptr);
  EXPECT_TRUE(click(win, 0, 0, 2));
}

TEST_F(ObjectWindows, TroopIconOpensTheTypesSheetAndComesBack) {
  kit_troop(4, 2, type).x = 20;
  vk::troop_table[4].y = 20;
  auto win = [] { vk::troop_window(4); };
  EXPECT_FALSE(frame(win));
  const place w = window_beside(20, 20, 22, 90);
  // The icon's cell lies two columns in from the window's column and 28 px below its top; the
  // extra 4 px on each axis aim inside the cell.
  const int icon_x = (w.col + 2) * 8 + 4, icon_y = w.y + 28 + 4;
  EXPECT_FALSE(click(win, icon_x, icon_y, 1));
  EXPECT_EQ(vk::page_shown_no, 1) << "the whole sheet is on page 1";
  EXPECT_FALSE(click(win, icon_x, icon_y, 1));
  EXPECT_EQ(vk::page_shown_no, 0) << "the sheet's click brings the map back";
  EXPECT_FALSE(frame(win)) << "and the troop's window waits again";
  EXPECT_TRUE(click(win, 0, 0, 2));
}

TEST_F(ObjectWindows, BaseWindowAndAFreeSlot) {
  vk::base_rec& b = vk::base_table[6];
  b.side = 2;
  b.count = 4;
  b.x = 15;
  b.y = 22;
  b.radar = 7;
  std::strcpy(b.name, "Flak");
  auto win = [] { vk::base_window(6); };
  log_start();
  EXPECT_FALSE(frame(win));
  const place w = window_beside(15, 22, 20, 80);
  ASSERT_NE(find("Enemy"), nullptr);
  EXPECT_EQ(find("Enemy")->y, w.y + 29);
  ASSERT_NE(find("Flak"), nullptr);
  EXPECT_EQ(find("Flak")->col, w.col + 4);
  EXPECT_NE(find(filled("00u X00,Y00 ﾚｰﾀﾞｰ00", 4, 14, 21, 7)), nullptr);
  EXPECT_TRUE(click(win, 0, 0, 1)) << "any button closes it";

  // Slot 7 is left unset here, so its window routine ends at its first frame.
  auto free_slot = [] { vk::base_window(7); };
  EXPECT_TRUE(frame(free_slot));
}

TEST_F(ObjectWindows, SalvoWindowNamesItsLauncherWhileItExists) {
  kit_troop(2, 2, type);
  vk::missile_rec& m = vk::missile_table[1];
  m.side = 2;
  m.count = 3;
  m.x = 11;
  m.y = 12;
  m.alt = vk::ALT_LOW;
  m.from_kind = vk::KIND_TROOP;
  m.from = 2;
  m.steps = 12;
  // With 12 steps and 4 ticks the row reads 12 and 3; after ticks is set to 0 below, the hex count
  // reads 0.
  m.ticks = 4;
  std::strcpy(m.name, "AAM");
  auto win = [] { vk::missail_window(1); };
  log_start();
  EXPECT_FALSE(frame(win));
  const place w = window_beside(11, 12, 20, 110);
  const std::string counts = filled("00u X00,Y00", 3, 10, 11);
  ASSERT_NE(find(counts), nullptr);
  EXPECT_EQ(find(counts)->y, w.y + 65 + 19) << "the launcher's row comes first";
  ASSERT_NE(find(filled("fuel00000 hex000", 12, 3)), nullptr);
  EXPECT_EQ(find(filled("fuel00000 hex000", 12, 3))->y, w.y + 83 + 19);
  EXPECT_TRUE(click(win, 0, 0, 1));

  // Once the launcher is gone its row is left out; a salvo without a pace shows no hexes.
  vk::troop_table[2].side = 0;
  m.ticks = 0;
  log_start();
  EXPECT_FALSE(frame(win));
  ASSERT_NE(find(counts), nullptr);
  EXPECT_EQ(find(counts)->y, window_beside(11, 12, 20, 110).y + 65);
  EXPECT_NE(find(filled("fuel00000 hex000", 12, 0)), nullptr);
  EXPECT_TRUE(click(win, 0, 0, 1));
}

TEST_F(ObjectWindows, ContactWindowHintsAtItsSize) {
  vk::troop_rec& t = vk::troop_table[9];
  t.side = 2;
  t.x = 5;
  t.y = 6;
  t.alt = vk::ALT_LOW;
  auto win = [] { vk::ufo_window(9); };
  // Only these five counts are checked: 30 and 25 print the many hint, 24 and 11 print none, and
  // 10 prints the few hint.
  const struct {
    int planes;
    const char* hint;
  } cases[] = {
      {30, "機影 多数"}, {25, "機影 多数"}, {24, nullptr}, {11, nullptr}, {10, "機影 小数"}};
  for (const auto& k : cases) {
    t.planes = static_cast<uint8_t>(k.planes);
    log_start();
    EXPECT_FALSE(frame(win));
    EXPECT_NE(find("未確認機"), nullptr);
    EXPECT_NE(find(filled("Ｘ００,Ｙ００", 4, 5)), nullptr);
    if (k.hint) {
      ASSERT_NE(find(k.hint), nullptr) << k.planes;
      EXPECT_EQ(find(k.hint)->col, window_beside(5, 6, 18, 64).col + 9);
    } else {
      EXPECT_EQ(find("機影"), nullptr) << k.planes;
    }
    EXPECT_TRUE(click(win, 0, 0, 1));
  }
}

TEST_F(ObjectWindows, NeutralBuildingOpensNothingAndAnOwnFactoryShowsItsWork) {
  // This city's code has no + 8, unlike the factory and airport below. Its window ends at the
  // first frame and writes no text.
  vk::town_table[0] = vk::town_rec{24 + vk::TOWN_CITY, 0, 9, 9, {}, 10, {}};
  auto neutral = [] { vk::town_window(0); };
  log_start();
  EXPECT_TRUE(frame(neutral));
  EXPECT_EQ(vk::text_log_count, 0);

  vk::town_rec& f = vk::town_table[1];
  f.code = 24 + 8 + vk::TOWN_FACTORY;
  f.owner = 1;
  f.x = 14;
  f.y = 15;
  f.prod_type = static_cast<uint8_t>(type);
  f.made = 7;
  f.strength = 42;
  auto win = [] { vk::town_window(1); };
  log_start();
  EXPECT_FALSE(frame(win));
  const place w = window_beside(14, 15, 30, 82);
  const int c = w.col + 1, y = w.y + 10;
  ASSERT_NE(find(vk::town_kind_names[vk::TOWN_FACTORY]), nullptr);
  EXPECT_EQ(find(vk::town_kind_names[vk::TOWN_FACTORY])->col, c + 3);
  // The strength row holds the factory's current 42, the factory kind's maximum, and ten times its
  // weight.
  const std::string strength =
      filled("耐久度 ０００/０００/０００点", 42, vk::town_strength_max[vk::TOWN_FACTORY],
             vk::town_weight[vk::TOWN_FACTORY] * 10);
  ASSERT_NE(find(strength), nullptr);
  EXPECT_EQ(find(strength)->y, y + 38);
  ASSERT_NE(find(filled("００機", 7)), nullptr);
  EXPECT_EQ(find(filled("００機", 7))->col, c + 19);
  EXPECT_TRUE(click(win, 0, 0, 1));
}

TEST_F(ObjectWindows, OwnAirportHandsBackAGroundedTroop) {
  vk::town_rec& a = vk::town_table[0];
  a.code = 24 + 8 + vk::TOWN_AIRPORT;
  a.owner = 1;
  a.x = 20;
  a.y = 20;
  mission_set(kit_troop(5, 1, type), vk::mission_kind::patrol);
  vk::troop_table[5].order = vk::ORDER_DAY;
  kit_troop(8, 1, type).alt = vk::ALT_LOW;
  vk::troop_table[8].x = 22;
  vk::troop_table[8].y = 22;
  // Slots hold a troop index plus one: 9 is troop 8, flying at low altitude, and 6 is troop 5,
  // which is on the ground.
  a.slots[0] = 9;  // flying
  a.slots[1] = 6;  // on the ground
  vk::picked_kind = 0;
  vk::return_town = 0;
  auto win = [] { vk::town_window(0); };
  log_start();
  EXPECT_FALSE(frame(win));
  const place w = window_beside(20, 20, 30, 142);
  const int c = w.col + 1, y = w.y + 10;
  auto row_y = [y](int r) { return y + 57 + 20 * r; };
  ASSERT_NE(find("出撃中"), nullptr);
  EXPECT_EQ(find("出撃中")->y, row_y(0) + 2);
  ASSERT_NE(find(vk::mission_info(vk::mission_kind::patrol).name), nullptr);
  EXPECT_EQ(find(vk::mission_info(vk::mission_kind::patrol).name)->y, row_y(1) + 2);
  // The D in column 29 of troop 5's row matches the ORDER_DAY order set on it.
  EXPECT_EQ(at(c + 29, row_y(1) + 2), "D");
  ASSERT_NE(find("配属部隊 なし"), nullptr);
  EXPECT_EQ(find("配属部隊 なし")->y, row_y(2) + 2);

  // Each row lights up under the mouse, one at a time, empty or not.
  for (int r = 0; r < 4; ++r) {
    // Each row is probed through its middle, 8 px below its top. Two frames run before the lit
    // flags of the window's four items are read.
    mouse(c * 8 + 40, row_y(r) + 8, 0);
    frame(win);
    frame(win);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(vk::item_table[vk::window_base + k].lit, k == r ? 1 : 0) << "mouse on " << r;
  }

  EXPECT_FALSE(click(win, c * 8 + 40, row_y(0) + 8, 1)) << "a flying troop only beeps";
  EXPECT_FALSE(click(win, c * 8 + 40, row_y(3) + 8, 1)) << "so does an empty slot";
  // Clicking the grounded troop's row ends the window and hands troop 5 back as the picked troop.
  // return_town holds town index 0 plus one.
  EXPECT_TRUE(click(win, c * 8 + 40, row_y(1) + 8, 1));
  EXPECT_EQ(vk::picked_kind, vk::KIND_TROOP);
  EXPECT_EQ(vk::picked_index, 5);
  EXPECT_EQ(vk::return_town, 1);
  EXPECT_EQ(vk::window_base, 0);
}

}  // namespace
