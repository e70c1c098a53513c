// Radar and sight rings of a side and its ally by day and by night.
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "mapview/overlays.h"
#include "overlay_fixture.h"
#include "world/world.h"

namespace {

using overlaytest::OverlayTest;

class OverlayRings : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    ASSERT_TRUE(kit_troop(0, 1));
    vk::troop_rec& t = vk::troop_table[0];
    t.x = 10, t.y = 10, t.alt = vk::ALT_MID, t.radar = 3;
    vk::base_rec& b = vk::base_table[0];
    b.side = 1, b.count = 2, b.x = 20, b.y = 20, b.radar = 2;
    vk::town_rec& town = vk::town_table[0];
    town.code = 32 + vk::TOWN_CITY, town.owner = 1, town.x = 26, town.y = 12;
    vk::side_table[0].nation = 1;
    vk::side_table[1].nation = 2;
  }
  // Pixels of a colour within `reach` pixels of a hex centre.
  static int near(int hx, int hy, int reach, int c) {
    return count(cx(hx, hy) - reach, cy(hy) - reach, cx(hx, hy) + reach, cy(hy) + reach, c);
  }
};

TEST_F(OverlayRings, SightRingsByDayAndTheBuildingsHexagonsByNight) {
  vk::range_rings_draw(1, 1);
  EXPECT_GT(near(10, 10, 20, 13), 0) << "troop";
  EXPECT_GT(near(20, 20, 20, 13), 0) << "base";
  EXPECT_GT(near(26, 12, 20, 13), 0) << "building";
  EXPECT_EQ(near(26, 12, 9, 13), 0) << "by day the building's ring lies a hex away";

  page_black();
  vk::night_flag = 1;
  vk::range_rings_draw(1, 1);
  EXPECT_EQ(near(10, 10, 24, 13), 0) << "no sight ring of a troop at night";
  EXPECT_EQ(near(20, 20, 24, 13), 0) << "nor of a base";
  EXPECT_GT(near(26, 12, 9, 13), 0) << "a building shows the small hexagon";
  EXPECT_EQ(count(cx(26, 12) - 24, cy(12) - 24, cx(26, 12) - 10, cy(12) + 24, 13), 0);
}

TEST_F(OverlayRings, RadarRingsOfTheSideAndItsAlly) {
  vk::range_rings_draw(2, 0);
  EXPECT_EQ(count(144, 34, 630, 392, 15), 0) << "side 2 has nothing and no ally";
  vk::side_table[1].ally = 1;
  vk::range_rings_draw(2, 0);
  // The troop's ring has its west corner three hexes away; the base's two.
  EXPECT_GT(count(cx(7, 10) - 6, cy(10) - 14, cx(7, 10) + 6, cy(10) + 14, 15), 0);
  EXPECT_GT(count(cx(18, 20) - 6, cy(20) - 14, cx(18, 20) + 6, cy(20) + 14, 15), 0);
  EXPECT_EQ(near(10, 10, 10, 15), 0) << "nothing at the troop itself";

  // A troop on the ground and a base with no elements have no rings.
  page_black();
  vk::troop_table[0].alt = vk::ALT_NONE;
  vk::base_table[0].count = 0;
  vk::range_rings_draw(1, 0);
  EXPECT_EQ(count(144, 34, 630, 392, 15), 0);
}

TEST_F(OverlayRings, WholeMapRingsUseTheWholeMapCentres) {
  vk::opt_block.view_flags = vk::VIEW_LINE_MAP;
  vk::side_rings_draw(1, 0);
  // Three hexes west of (10, 10) at 8 px a hex: x 8 * 7 + 132, y 6 * 10 + 25.
  EXPECT_GT(count(188 - 3, 85 - 8, 188 + 3, 85 + 8, 15), 0);
}

}  // namespace
