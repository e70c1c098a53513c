// The type picker of the troop organisation over the army record's stock.
#include <gtest/gtest.h>

#include <cstring>

#include "flow/game_files.h"
#include "flow/setup_menus.h"
#include "screens_fixture.h"
#include "world/plane_summary.h"
#include "world/world.h"

namespace {

class RosterSpareMenu : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The army record is copied here and put back in TearDown, because the tests write its stock.
    saved = *vk::roster_ptr;
    std::memset(vk::roster_ptr->stock, 0, sizeof(vk::roster_ptr->stock));
    std::memset(vk::plane_list, 0, sizeof(vk::plane_list));
    for (int t = 1; t <= 4; ++t) {
      vk::plane_list[t - 1].nation = 1;
      vk::plane_list[t - 1].planes = 8;
      // Year 40 is drawn as 1940.
      vk::plane_list[t - 1].year = 40;
      std::snprintf(vk::plane_list[t - 1].name, 16, "Type%d", t);
    }
  }
  void TearDown() override {
    *vk::roster_ptr = saved;
    ScreenTest::TearDown();
  }
  // Writes stock entry k of the army record: type, factory count, aircraft count and development
  // value.
  static void stock(int k, int type, int factories, int count, int dev) {
    vk::roster_stock_rec& s = vk::roster_ptr->stock[k];
    s.type = static_cast<uint8_t>(type);
    s.factories = static_cast<uint8_t>(factories);
    s.count = static_cast<int16_t>(count);
    s.dev = static_cast<int16_t>(dev);
  }
  vk::camp_roster saved{};
};

TEST_F(RosterSpareMenu, AvailableTypesWithAircraftAreChosen) {
  stock(0, 1, 0, 0, 0);  // nothing at hand and no factory: not listed
  stock(1, 2, 0, 5, 3);  // in development: not listed
  stock(2, 3, 2, 0, 0);  // factories but no aircraft: listed, refused
  stock(3, 4, 0, 2, 0);
  // Type 4 shows 9, the count of the side's reserve entry, instead of the 2 in its stock entry.
  vk::side_table[0].stock[0] = {4, 9, 0};  // the side's reserve count is the one shown
  int out = -1;
  auto menu = [&out] { vk::unit_spare_menu(0, &out); };
  log_start();
  EXPECT_FALSE(frame(menu));
  EXPECT_EQ(at(27, 109), "Type3");
  // Row 1 is type 4: establishment 8, reserve 9 and 0 factories.
  EXPECT_EQ(at(44, 109 + 19), filled("00u/0000u 工00", 8, 9, 0));
  EXPECT_EQ(at(59, 109 + 19), filled("0000/00", 1940, 0));
  EXPECT_EQ(at(27, 109 + 38), "");
  // Row 0 is type 3, with factories but no aircraft, so a click only beeps and the menu stays
  // open.
  EXPECT_FALSE(click(menu, 300, 108 + 8, 1)) << "no aircraft: only a beep";
  int16_t type = -1;
  auto pick = [&out, &type] { type = vk::unit_spare_menu(0, &out); };
  EXPECT_TRUE(click(pick, 300, 108 + 19 + 8, 1));
  EXPECT_EQ(type, 4);
  // out receives the stock index, 3, of the chosen entry, and the return value is the type.
  EXPECT_EQ(out, 3);

  std::memset(vk::roster_ptr->stock, 0, sizeof(vk::roster_ptr->stock));
  log_start();
  EXPECT_FALSE(frame(pick));
  // With the stock emptied no type is listed; the menu shows its message and does not end.
  EXPECT_NE(find("選択する機種がありません"), nullptr);
}

}  // namespace
