// The list of every aircraft type: its rows, the sort words, a row's data sheet and the way out.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/pages.h"
#include "screens/data_sheets.h"
#include "screens_fixture.h"
#include "toolkit/window_table.h"
#include "world/plane_summary.h"
#include "world/world.h"

namespace {

class UnitDataList : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    std::memset(vk::plane_list, 0, sizeof(vk::plane_list));
    first = kit_type(0);
    ASSERT_NE(first, 0);
    // Two types of the kit's first one: the later-numbered one is older and cheaper.
    add(first, 2, 44, 300, "Later");
    add(first + 1, 1, 40, 100, "Older");
    vk::type_list_key = 0;
    vk::type_list_first = 0;
  }
  static void add(int type, int nation, int year, int cost, const char* name) {
    vk::plane_list_rec& r = vk::plane_list[type - 1];
    r.nation = static_cast<uint8_t>(nation);
    r.year = static_cast<uint8_t>(year);
    r.cost = static_cast<uint16_t>(cost);
    r.planes = 4;
    std::strcpy(r.name, name);
  }
  int first = 0;
};

TEST_F(UnitDataList, SortWordsReorderTheRowsAndARowOpensItsSheet) {
  auto list = [] { vk::unit_data_list(); };
  log_start();
  EXPECT_FALSE(frame(list));
  EXPECT_EQ(at(31, 37), "Older") << "by nation first";
  EXPECT_EQ(at(31, 37 + 21), "Later");
  EXPECT_EQ(at(19, 38), "  1");
  EXPECT_EQ(at(19, 38 + 21 * 16), " 17") << "every row shows its place";

  // The third word sorts by cost; the word already in force only beeps.
  log_start();
  EXPECT_FALSE(click(list, 28 * 8 + 4, 8, 1));
  EXPECT_EQ(vk::type_list_key, 2);
  EXPECT_EQ(at(31, 37), "Older");
  EXPECT_FALSE(click(list, 28 * 8 + 4, 8, 1));
  EXPECT_EQ(vk::type_list_key, 2);

  // The second row is the first type; its sheet covers the list on page 1 until a click.
  EXPECT_FALSE(click(list, 300, 34 + 21 + 10, 1));
  EXPECT_EQ(vk::page_shown_no, 1);
  EXPECT_EQ(vk::plane_slot_id[2], first);
  EXPECT_FALSE(click(list, 300, 34 + 21 + 10, 1));
  EXPECT_EQ(vk::page_shown_no, 0);
  // Back on the list the mouse moves to another row: the clicked one goes dark.
  mouse(300, 34 + 21 * 4 + 10, 0);
  EXPECT_FALSE(frame(list));
  EXPECT_FALSE(frame(list));
  int lit = 0;
  for (int r = 0; r < 17; ++r) lit += vk::item_table[vk::window_base + 6 + r].lit;
  EXPECT_EQ(lit, 1);
  EXPECT_EQ(vk::item_table[vk::window_base + 6 + 4].lit, 1);

  EXPECT_TRUE(click(list, 300, 200, 2));
  EXPECT_EQ(vk::window_base, 0);
  vk::type_list_key = 0;
}

}  // namespace
