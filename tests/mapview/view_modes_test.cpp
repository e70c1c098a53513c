// The toolbar's view modes: scale and its origin limit, the radar, sight and plan overlays with
// the hex marks and blinking they switch.
#include <gtest/gtest.h>

#include <vector>

#include "engine/surface.h"
#include "mapview/map_nav.h"
#include "mapview/view_origin.h"
#include "nav_fixture.h"
#include "world/hex.h"
#include "world/search.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace {

using navtest::step_run;

class ViewModes : public navtest::NavTest {
 protected:
  void SetUp() override {
    NavTest::SetUp();
    vk::opt_block.player_side = 1;
    vk::side_table[0].nation = 1;
    vk::side_table[1].nation = 2;
    vk::player_mask_seen = vk::side_bit_seen[1];
    vk::player_mask_radar = vk::side_bit_radar[1];
    vk::player_mask_both = vk::side_bit_both[1];
    vk::map_hdr.hour = 12;  // by day: sight covers the hexes around a troop
    vk::night_flag = 0;
    // One flying troop of the player with a radar of 4 hexes.
    vk::troop_rec& t = vk::troop_table[0];
    t.side = 1;
    t.planes = 4;
    t.alt = vk::ALT_MID;
    t.x = 20;
    t.y = 20;
    t.radar = 4;
  }

  static int marks() {
    int n = 0;
    for (uint8_t f : vk::hex_flags) n += (f & vk::HEX_MARK) ? 1 : 0;
    return n;
  }
  static bool marked(int x, int y) {
    return (vk::hex_flags[vk::map_index(x, y)] & vk::HEX_MARK) != 0;
  }
  static void select(int n) {
    ASSERT_EQ(step_run([n] { vk::map_select(n); }), 1) << "map_select ends in its first frame";
  }
  // An airport of side `owner` (owner byte as given) with or without a troop in its slots.
  static void airport_add(int i, int side, uint8_t owner, int x, int y, bool troop) {
    vk::town_rec& a = vk::town_table[i];
    a.code = static_cast<uint8_t>(24 + 8 * side + vk::TOWN_AIRPORT);
    a.owner = owner;
    a.x = static_cast<uint8_t>(x);
    a.y = static_cast<uint8_t>(y);
    a.slots[2] = troop ? 1 : 0;
  }
};

TEST_F(ViewModes, DetailScaleLowersTheOriginToWhatItCanShow) {
  vk::view_origin_x = 53;
  vk::view_origin_y = 12;
  vk::view_detail_toggle();
  EXPECT_TRUE(vk::opt_block.view_flags & vk::VIEW_DETAIL);
  EXPECT_EQ(vk::view_origin_x, 30);
  EXPECT_EQ(vk::view_origin_y, 12);
  // Back to the whole map the origin stays where it was.
  vk::view_detail_toggle();
  EXPECT_FALSE(vk::opt_block.view_flags & vk::VIEW_DETAIL);
  EXPECT_EQ(vk::view_origin_x, 30);
  EXPECT_EQ(vk::view_origin_y, 12);

  select(0);
  EXPECT_TRUE(vk::opt_block.view_flags & vk::VIEW_DETAIL);
  select(1);
  EXPECT_EQ(vk::opt_block.view_flags, vk::VIEW_DETAIL | vk::VIEW_LINE_MAP);
  vk::view_line_map_toggle();
  EXPECT_EQ(vk::opt_block.view_flags, vk::VIEW_DETAIL);
}

TEST_F(ViewModes, RadarAndSightRingsReplaceEachOthersMarks) {
  select(2);
  EXPECT_EQ(vk::opt_block.view_flags, vk::VIEW_RADAR_RINGS);
  const int radar_marks = marks();
  EXPECT_TRUE(marked(20, 20));
  EXPECT_TRUE(marked(24, 20));
  EXPECT_FALSE(marked(26, 20));
  EXPECT_GT(radar_marks, 7);

  // Sight rings switch radar rings off: only the troop's hex and its neighbours stay marked.
  select(3);
  EXPECT_EQ(vk::opt_block.view_flags, vk::VIEW_SIGHT_RINGS);
  EXPECT_EQ(marks(), 7);
  EXPECT_TRUE(marked(20, 20));
  EXPECT_TRUE(marked(21, 20));
  EXPECT_FALSE(marked(24, 20));

  select(2);
  EXPECT_EQ(vk::opt_block.view_flags, vk::VIEW_RADAR_RINGS);
  EXPECT_EQ(marks(), radar_marks);
  // Switching radar rings off clears every mark.
  select(2);
  EXPECT_EQ(vk::opt_block.view_flags, 0);
  EXPECT_EQ(marks(), 0);
}

TEST_F(ViewModes, CoverageMarksStayInsideThePlayAreaAndNeedAPlayer) {
  vk::troop_table[0].x = 2;
  vk::troop_table[0].y = 2;
  vk::hex_flags[vk::map_index(0, 0)] = vk::HEX_MARK;  // outside the play area: left alone
  vk::coverage_marks_set(0);
  EXPECT_TRUE(marked(2, 2));
  EXPECT_TRUE(marked(0, 0));
  for (int x = 0; x < 64; ++x) EXPECT_FALSE(marked(x, 1)) << x;

  vk::hex_marks_clear();
  vk::opt_block.player_side = 0;
  vk::coverage_marks_set(1);
  EXPECT_EQ(marks(), 0);
}

TEST_F(ViewModes, AllPlansMakeTheOwnOccupiedAirportsBlink) {
  airport_add(0, 1, 1, 10, 10, true);                  // marked
  airport_add(1, 1, 1, 12, 10, false);                 // no troop
  airport_add(2, 2, 2, 14, 10, true);                  // another side's
  airport_add(3, 1, 1 | vk::TOWN_OUT, 16, 10, true);   // of an eliminated owner
  vk::town_table[4].code = 24 + 8 + vk::TOWN_FACTORY;  // not an airport
  vk::town_table[4].owner = 1;
  vk::town_table[4].x = 18;
  vk::town_table[4].y = 10;
  vk::town_table[4].slots[0] = 1;
  // The list ends at the first empty record.
  airport_add(6, 1, 1, 20, 10, true);

  select(2);  // radar rings on first
  select(4);
  EXPECT_EQ(vk::opt_block.view_flags, vk::VIEW_ALL_PLANS);
  EXPECT_EQ(marks(), 1);
  EXPECT_TRUE(marked(10, 10));
  EXPECT_EQ(vk::blink_on, 20);

  select(4);
  EXPECT_EQ(vk::opt_block.view_flags, 0);
  EXPECT_EQ(vk::blink_on, 0);
  EXPECT_EQ(marks(), 0);

  // Radar rings while the plans blink stop the blinking.
  select(4);
  select(2);
  EXPECT_EQ(vk::opt_block.view_flags, vk::VIEW_RADAR_RINGS);
  EXPECT_EQ(vk::blink_on, 0);
  EXPECT_FALSE(marked(10, 10));
}

TEST_F(ViewModes, OverlaysOffClearsMarksBlinkingAndBitsButKeepsTheMap) {
  airport_add(0, 1, 1, 10, 10, true);
  vk::opt_block.view_flags = vk::VIEW_DETAIL | vk::VIEW_LINE_MAP;
  select(4);
  vk::view_overlays_off();
  EXPECT_EQ(vk::opt_block.view_flags, vk::VIEW_DETAIL | vk::VIEW_LINE_MAP);
  EXPECT_EQ(vk::blink_on, 0);
  EXPECT_EQ(marks(), 0);
}

// Overlay flags kept from an earlier game had the toolbar drawn with their buttons pressed;
// switched off, the buttons look exactly as a toolbar drawn afresh with the flags off.
TEST_F(ViewModes, OverlaysOffDrawsTheirButtonsReleased) {
  auto toolbar = [] {
    std::vector<uint32_t> px;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 5 * 24; ++x) px.push_back(vk::draw_target->row(y)[x]);
    return px;
  };
  const uint8_t kept[] = {vk::VIEW_RADAR_RINGS, vk::VIEW_SIGHT_RINGS, vk::VIEW_ALL_PLANS,
                          vk::VIEW_RADAR_RINGS | vk::VIEW_LINE_MAP, 0};
  for (uint8_t flags : kept) {
    SCOPED_TRACE(int(flags));
    const uint8_t modes = flags & static_cast<uint8_t>(vk::VIEW_DETAIL | vk::VIEW_LINE_MAP);
    vk::opt_block.view_flags = modes;
    vk::toolbar_draw(0x1F);
    const std::vector<uint32_t> released = toolbar();
    vk::opt_block.view_flags = flags;
    vk::toolbar_draw(0x1F);
    if (flags != modes) {
      EXPECT_TRUE(toolbar() != released) << "drawn pressed";
    }
    const int16_t item = vk::toolbar_item;
    vk::view_overlays_off();
    EXPECT_EQ(vk::opt_block.view_flags, modes);
    EXPECT_TRUE(toolbar() == released);
    EXPECT_EQ(vk::toolbar_item, item) << "no item registered";
  }
}

}  // namespace
