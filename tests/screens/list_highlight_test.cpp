// The item a click leaves lit in the list screens stays their highlight: moving off it puts it
// out, coming back lights it again, whatever the click drew in between.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/step.h"
#include "screens/data_sheets.h"
#include "screens/lists.h"
#include "screens/war_graphs.h"
#include "screens_fixture.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/world.h"

namespace {

// Ten troops of side 1 and two of side 2, all of the kit's first aircraft type, give every list
// screen under test rows to show.
class ListHighlight : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    vk::side_table[0].nation = 1;
    vk::side_table[1].nation = 2;
    vk::opt_block.map_options |= vk::MAP_SEARCH_OFF;
    // These globals outlive the fixture, so they are zeroed here and again in TearDown.
    vk::unit_list_key = 0;
    vk::unit_list_first = 0;
    const int type = kit_type(0);
    ASSERT_NE(type, 0);
    for (int i = 0; i < 12; ++i) {
      ASSERT_GT(vk::troop_setup(static_cast<int16_t>(i), static_cast<int16_t>(type), 6), 0);
      vk::troop_rec& t = vk::troop_table[i];
      t.side = static_cast<int8_t>(i < 10 ? 1 : 2);
      t.airport = -1;
      // The enemies fly, so that the spotted list has rows.
      if (t.side == 2) t.x = t.y = 20, t.alt = vk::ALT_MID;
    }
    // One stock entry of the same type gives the production list a row.
    vk::side_table[0].stock[0] = {static_cast<uint8_t>(type), 5, 0};
  }
  void TearDown() override {
    vk::unit_list_key = 0;
    vk::unit_list_first = 0;
    ScreenTest::TearDown();
  }
  // Frames of the routine with the mouse still at (x, y).
  static void rest(const std::function<void()>& routine, int x, int y) {
    mouse(x, y, 0);
    // Each frame must return false; true would mean the routine ended while the pointer was only
    // resting.
    for (int i = 0; i < 3; ++i) ASSERT_FALSE(frame(routine));
  }
};

TEST_F(ListHighlight, ClickedWordOrArrowStaysTheHighlight) {
  struct row {
    const char* what;
    std::function<void()> routine;
    int x, y;
  };
  // Each row names a screen routine and the point of a sort word or a scroll arrow in it; 23 * 8 +
  // 4 is the middle of text column 23, with columns 8 px wide.
  const row rows[] = {
      {"troop list, sort word 空港", [] { vk::unit_list(); }, 23 * 8 + 4, 8},
      {"troop list, down arrow", [] { vk::unit_list(); }, 135, 378},
      {"spotted troops, down arrow", [] { vk::ununit_list(); }, 135, 378},
      {"production list, down arrow", [] { vk::store_unit_list(); }, 135, 378},
      {"war graphs, right arrow", [] { vk::war_situation(); }, 616, 25},
      {"type list, sort word 年代", [] { vk::unit_data_list(); }, 23 * 8 + 4, 8},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    vk::step_reset();
    vk::ui_flags = 0;
    // The first frame draws the screen, so that window_rect_find can find the item under the
    // point.
    ASSERT_FALSE(frame(r.routine));
    const int item = vk::window_rect_find(r.x, r.y);
    ASSERT_GE(item, 0);
    // Button 1 is the left click; the routine must keep running after it.
    ASSERT_FALSE(click(r.routine, r.x, r.y, 1));
    rest(r.routine, r.x, r.y);
    EXPECT_EQ(lit_items(), std::vector<int>{item}) << "lit while the pointer stays on it";
    rest(r.routine, 60, 200);
    EXPECT_EQ(lit_items(), std::vector<int>{}) << "put out when the pointer leaves it";
    rest(r.routine, r.x, r.y);
    EXPECT_EQ(lit_items(), std::vector<int>{item}) << "lit again when it comes back";
    // A right click (button 2) away from the item ends the routine, so the next row starts from a
    // closed screen.
    EXPECT_TRUE(click(r.routine, 60, 200, 2));
  }
}

}  // namespace
