// Labels of the detail line map: where each quadrant puts the text, what is counted as seen,
// the building durability figures, the trails, and nothing at whole-map scale.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/sprite.h"
#include "mapview/overlays.h"
#include "overlay_fixture.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "world/options.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace {

using overlaytest::OverlayTest;

class OverlayLabels : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    ASSERT_TRUE(kit_troop(4, 2));
    vk::troop_rec& t = vk::troop_table[4];
    t.x = 12, t.y = 10, t.alt = vk::ALT_MID, t.seen = 0x01;
    std::memcpy(t.label, "F-12", 5);
    vk::last_text8[0] = 0;
  }
  static void labels(int mode) { vk::line_map_labels_draw(18, 34, 2, 2, 30, 30, mode); }
};

TEST_F(OverlayLabels, QuadrantsFollowTheViewColumnAndRow) {
  const int w = 8 * 4 + 4;  // "F-12"
  struct Case {
    int c, r;
    int text_x, text_y;  // relative to the leader's start (h, l)
  } cases[] = {
      {20, 20, 18, 12},       // below right
      {21, 20, -w - 14, 12},  // view column 21 or more: to the left
      {20, 21, 18, -24},      // view row 21 or more: above
      {21, 21, -w - 14, -24},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "column " << k.c << " row " << k.r);
    vk::troop_table[4].y = 10;  // even row: no half-hex shift
    vk::object_label_draw(k.c, k.r, vk::KIND_TROOP, 4);
    const int h = 16 * k.c + 152, l = 12 * k.r + 40;
    EXPECT_STREQ(vk::last_text8, "F-12");
    EXPECT_EQ(vk::last_text8_x, h + k.text_x);
    EXPECT_EQ(vk::last_text8_y, l + k.text_y);
    EXPECT_EQ(vk::last_text8_back, 15) << "troop labels are white";
  }
}

TEST_F(OverlayLabels, OnlySeenObjectsAndOwnedBuildingsAreLabelled) {
  vk::opt_block.line_map_labels = vk::SHOW_TROOP_NAMES;
  vk::player_mask_seen = 0x02;
  labels(3);
  EXPECT_STREQ(vk::last_text8, "") << "side 1 has not identified the troop";
  vk::player_mask_seen = 0x01;
  labels(3);
  EXPECT_STREQ(vk::last_text8, "F-12");

  vk::last_text8[0] = 0;
  vk::opt_block.line_map_labels = vk::SHOW_TOWNS;
  vk::town_table[0] = vk::town_rec{};
  vk::town_table[0].code = 24 + vk::TOWN_CITY;  // nobody's
  vk::town_table[0].x = 5, vk::town_table[0].y = 5, vk::town_table[0].strength = 40;
  vk::town_table[1] = vk::town_table[0];
  vk::town_table[1].code = 32 + vk::TOWN_CITY;
  vk::town_table[1].strength = 7;
  labels(3);
  EXPECT_STREQ(vk::last_text8, "  7") << "durability in three places, leading spaces";
  EXPECT_EQ(vk::last_text8_back, 5);
}

TEST_F(OverlayLabels, NothingAtWholeMapScale) {
  vk::opt_block.line_map_labels = 0x1F;
  vk::player_mask_seen = 0x01;
  vk::troop_table[4].prev_x = 11, vk::troop_table[4].prev_y = 10;
  labels(2);
  EXPECT_STREQ(vk::last_text8, "");
  EXPECT_EQ(count(144, 34, 630, 392, vk::side_colour[2]), 0);
}

TEST_F(OverlayLabels, TrailsMarkThePreviousHexInTheSidesColour) {
  vk::opt_block.line_map_labels = vk::SHOW_TRAILS;
  vk::player_mask_seen = 0x01;
  vk::troop_rec& t = vk::troop_table[4];
  t.prev_x = 11, t.prev_y = 10, t.prev2_x = 10, t.prev2_y = 10;
  labels(3);
  // The previous hex's cell: column 18 + 2 * (11 - 2), y 34 + 12 * (10 - 2).
  const int x = 8 * (18 + 18), y = 34 + 96;
  EXPECT_GT(count(x, y, x + 15, y + 11, vk::side_colour[2]), 0);

  page_black();
  t.prev_x = 12;  // it has not moved
  labels(3);
  EXPECT_EQ(count(x, y, x + 31, y + 11, vk::side_colour[2]), 0);
  t.prev_x = 11;
  t.seen = 0;
  labels(3);
  EXPECT_EQ(count(x, y, x + 15, y + 11, vk::side_colour[2]), 0) << "an unseen troop leaves none";
}

}  // namespace
