// The troop panel of a troop built from the installation's aircraft types: what it loads and
// stores, its gauges on the page, its hit-only field entries and the plan marks it suspends.
#include <gtest/gtest.h>

#include <vector>

#include "engine/draw.h"
#include "engine/video.h"
#include "mapview/panel.h"
#include "nav_fixture.h"
#include "toolkit/window_table.h"
#include "world/search.h"
#include "world/world.h"

namespace {

// Each test starts from troop slot kIndex built from the first aircraft type the kit accepts,
// given to side 1 at airport 0, with a player side and era set first.
class TroopPanel : public navtest::NavTest {
 protected:
  void SetUp() override {
    NavTest::SetUp();
    vk::opt_block.era = 0;
    vk::opt_block.player_side = 1;
    vk::side_table[0].nation = 1;
    int type = 1;
    while (type <= 240 && vk::troop_setup(kIndex, static_cast<int16_t>(type), 8) <= 0) ++type;
    // The loop ends with type at 241 when no type builds.
    ASSERT_LE(type, 240) << "the kit has no aircraft type";
    vk::troop_rec& t = vk::troop_table[kIndex];
    t.side = 1;
    t.airport = 0;
    // The gauges scale by cruise speed and divide by fuel_max, so a zero in either would leave the
    // gauge checks with nothing to measure or divide by zero.
    ASSERT_GT(t.speed_cruise, 0);
    ASSERT_GT(t.fuel_max, 0);
  }
  // Pixels are compared as palette values: px reads the draw target and colour turns a palette
  // index into the same form.
  static uint32_t px(int x, int y) { return vk::draw_target->row(y)[x]; }
  static uint32_t colour(int c) { return vk::BASE_COLOR_VALUES[c]; }
  static constexpr int kIndex = 5;
};

TEST_F(TroopPanel, SpeedLabelReadsOnThePanelsGround) {
  vk::troop_panel_draw(kIndex);
  int ink = 0;
  // An 8-row band 40 pixels wide from x 44 holds five 8-pixel letters; every pixel that is not the
  // ground colour 5 must be colour 0, and more than 40 of them must be inked.
  for (int y = 329; y < 337; ++y)
    for (int x = 44; x < 44 + 5 * 8; ++x) {
      if (px(x, y) == colour(5)) continue;
      ++ink;
      EXPECT_EQ(px(x, y), colour(0)) << x << "," << y << ": black on the teal reads, grey not";
    }
  EXPECT_GT(ink, 40) << "the five letters are drawn";
}

TEST_F(TroopPanel, SpeedBarAndFuelGaugeShowTheTroopsState) {
  vk::troop_rec& t = vk::troop_table[kIndex];
  t.speed_mode = vk::SPEED_CRUISE;
  t.fuel = static_cast<uint16_t>(t.fuel_max / 2);
  t.tank_fuel = t.tank_max = 0;
  vk::troop_panel_draw(kIndex);
  // Drawing loads the table entry into cur_troop and records its index; the field draws below read
  // cur_troop, not the table.
  EXPECT_EQ(vk::cur_troop_index, kIndex);
  EXPECT_EQ(px(125, 398), colour(5)) << "the panel's ground";
  // The bar is cruise speed long, capped at 112: a tick at x 8, colour 14 from x 9 to 8 + speed,
  // then colour 0. With speed 60, x 9 to 68 are 14 and x 69 is 0.
  const int speed = std::min<int>(t.speed_cruise, 112);
  const int speed_row = vk::PANEL_TOP + 191;
  EXPECT_EQ(px(8, speed_row), colour(15)) << "tick";
  EXPECT_EQ(px(9, speed_row), colour(14));
  EXPECT_EQ(px(8 + speed, speed_row), colour(14));
  // Columns 58 and 108 are skipped as the next pixel; the standing troop's check shows a tick in
  // colour 15 at x 58.
  if (8 + speed + 1 != 58 && 8 + speed + 1 != 108) {
    EXPECT_EQ(px(8 + speed + 1, speed_row), colour(0));
  }
  const int fuel_row = vk::PANEL_TOP + 201;
  // The gauge is 96 pixels from x 16: with fuel_max 200 and fuel 100, inner is 48, so x 16 to 63
  // are colour 14 and x 64 is colour 0.
  const int inner = t.fuel * 96 / t.fuel_max;
  EXPECT_EQ(px(16, fuel_row), colour(14));
  EXPECT_EQ(px(16 + inner - 1, fuel_row), colour(14));
  EXPECT_EQ(px(16 + inner, fuel_row), colour(0));

  // At full speed the bar turns red; a troop that stands shows the ticks only.
  vk::cur_troop.speed_mode = vk::SPEED_FULL;
  // Redrawing only field 16 shows the new speed_mode without reloading the troop.
  vk::troop_panel_field_draw(16);
  EXPECT_EQ(px(9, speed_row), colour(10));
  vk::cur_troop.speed_mode = vk::SPEED_STOP;
  vk::troop_panel_field_draw(16);
  EXPECT_EQ(px(9, speed_row), colour(0));
  EXPECT_EQ(px(58, speed_row), colour(15));

  // Drop-tank fuel follows the internal fuel in green.
  vk::cur_troop.tank_max = vk::cur_troop.fuel_max;
  vk::cur_troop.tank_fuel = vk::cur_troop.fuel_max;
  vk::cur_troop.fuel = vk::cur_troop.fuel_max;
  vk::troop_panel_field_draw(17);
  // Internal and drop-tank fuel both full at equal capacities split the 96 pixels in halves, 48 in
  // colour 14 and 48 in colour 12, with x 112 left at 0.
  EXPECT_EQ(px(16 + 47, fuel_row), colour(14));
  EXPECT_EQ(px(16 + 48, fuel_row), colour(12));
  EXPECT_EQ(px(16 + 95, fuel_row), colour(12));
  EXPECT_EQ(px(16 + 96, fuel_row), colour(0));
  vk::troop_panel_close();
}

TEST_F(TroopPanel, CloseStoresTheTroopBackAndForgetsIt) {
  vk::troop_panel_draw(kIndex);
  // Only cur_troop changes; the table entry sees 35 only once close copies cur_troop back.
  vk::cur_troop.fatigue = 35;
  vk::troop_panel_close();
  // -1 marks that no troop is loaded.
  EXPECT_EQ(vk::cur_troop_index, -1);
  EXPECT_EQ(vk::troop_table[kIndex].fatigue, 35);
}

TEST_F(TroopPanel, EveryFieldIsAHitOnlyEntryOfItsOwnLevel) {
  vk::window_base = 0;
  // A level of one entry and its end marker fills entries 0 and 1, so the panel's level must start
  // at 2, right after that marker.
  vk::window_rect_set(0, 10, 10, 20, 20);
  vk::window_rect_set(1, vk::RECT_END, 0, 0, 0);
  vk::troop_panel_items_set();
  EXPECT_EQ(vk::window_base, 2);
  const vk::window_rect_rec& r = vk::window_table[vk::window_base + 13];
  // Adding RECT_NO_HILITE to x1 makes the field a hit-only entry.
  EXPECT_EQ(r.x1, 7 + vk::RECT_NO_HILITE);
  EXPECT_EQ(r.y1, 142 + 148);
  EXPECT_EQ(r.x2, 120);
  EXPECT_EQ(r.y2, 142 + 18 + 145);
  const vk::window_rect_rec& last = vk::window_table[vk::window_base + 25];
  EXPECT_EQ(last.x1, 12 * 8 - 1 + vk::RECT_NO_HILITE);
  EXPECT_EQ(last.x2, 15 * 8);
  // Entries 0 to 25 are fields; entry 26 ends the level.
  EXPECT_EQ(vk::window_table[vk::window_base + 26].x1, vk::RECT_END);
  // Popping the panel's level gives window_base back to the level below.
  vk::window_level_pop();
  EXPECT_EQ(vk::window_base, 0);
}

TEST_F(TroopPanel, AllPlansPauseWhileTheTroopsPanelIsOpen) {
  vk::town_rec& a = vk::town_table[0];
  a.code = 32 + vk::TOWN_AIRPORT;
  a.owner = 1;
  a.x = 9;
  a.y = 9;
  // A town slot holds the troop index plus one.
  a.slots[0] = kIndex + 1;
  vk::opt_block.view_flags = vk::VIEW_ALL_PLANS;
  vk::hex_flags[vk::map_index(9, 9)] = vk::HEX_MARK;
  vk::blink_set(vk::BLINK_PLANS);
  vk::troop_panel_draw(kIndex);
  // Opening the panel clears the plan mark on the airport's hex and stops blinking; closing puts
  // the mark back and sets blink_on to 20.
  EXPECT_EQ(vk::hex_flags[vk::map_index(9, 9)] & vk::HEX_MARK, 0);
  EXPECT_EQ(vk::blink_on, 0);
  vk::troop_panel_close();
  EXPECT_NE(vk::hex_flags[vk::map_index(9, 9)] & vk::HEX_MARK, 0);
  EXPECT_EQ(vk::blink_on, 20);
}

TEST_F(TroopPanel, ReferencesShowTheirHexSpacePaddedThePositionZeroPadded) {
  vk::town_table[3].code = 40;
  vk::town_table[3].x = 8;
  vk::town_table[3].y = 30;
  struct ref_case {
    int kind, a, b;
    const char* text;
  };
  // A hex reference shows each coordinate minus one, space padded to two places; a town reference
  // takes the town's position, so town 3 at (8, 30) reads X 7,Y29; (70, 70) has no position to
  // show.
  const ref_case cases[] = {
      {vk::KIND_POINT, 5, 5, "X 4,Y 4"},
      {vk::KIND_POINT, 11, 21, "X10,Y20"},
      {vk::KIND_TOWN, 255, 3, "X 7,Y29"},
      {vk::KIND_POINT, 70, 70, "X--,Y--"},
  };
  for (const ref_case& c : cases) {
    vk::target_ref_draw(1, 269, c.kind, c.a, c.b);
    EXPECT_STREQ(vk::last_text, c.text) << c.kind << " " << c.a << "," << c.b;
  }
  vk::troop_panel_draw(kIndex);
  vk::cur_troop.x = 5;
  vk::cur_troop.y = 5;
  vk::troop_panel_field_draw(14);
  // The troop's own position field pads with zeros, so (5, 5) reads X04,Y04.
  EXPECT_STREQ(vk::last_text, "X04,Y04");
  vk::troop_panel_close();
}

TEST_F(TroopPanel, AmmunitionLeftShowsOnTheFieldsBlackGround) {
  vk::troop_panel_draw(kIndex);
  // 88 in every mount gives two digits to draw.
  for (int m = 0; m < vk::TROOP_MOUNTS; ++m) vk::cur_troop.ammo[m] = 88;
  vk::troop_panel_field_draw(20);
  // Two 8 x 8 digits at column 1 + 4, on the row of mount 0.
  int lit = 0;
  for (int y = 229 + 148; y < 229 + 156; ++y) {
    // Any pixel not colour 0 in the 16 x 8 cell counts as an inked digit.
    for (int x = 40; x < 56; ++x) lit += px(x, y) != colour(0) ? 1 : 0;
  }
  EXPECT_GT(lit, 0);
  vk::troop_panel_close();
}

TEST_F(TroopPanel, EveryFieldDrawsForOddRecords) {
  // A wiped-out troop on no hex, with thresholds and references at their extremes.
  vk::troop_rec& t = vk::troop_table[kIndex];
  t.planes = 0;
  for (uint8_t& hp : t.hp) hp = 0;
  t.x = t.y = -1;
  t.alt = 7;
  t.mission = 12;
  t.mission_state = 9;
  t.phase = 8;
  t.flight_state = 9;
  t.fatigue = 255;
  t.plan_fuel = 255;
  t.damage_return = 50;
  t.fuel_return = 100;
  t.target_kind = vk::KIND_TROOP;
  t.target_a = 255;
  t.target_b = 200;
  t.dest_kind = vk::KIND_TOWN;
  t.dest_b = 255;
  t.order = 0xC5;
  // Nothing outside the panel (columns 0-15, y 147-399) may be touched by any field.
  auto outside = [] {
    std::vector<uint32_t> v;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 640; ++x)
        if (x >= 128 || y < vk::PANEL_TOP) v.push_back(px(x, y));
    return v;
  };
  const auto before = outside();
  vk::troop_panel_draw(kIndex);
  // Indices -1 and TROOP_PANEL_FIELDS lie one past each end of the fields and must draw nothing
  // outside the panel.
  for (int k = -1; k <= vk::TROOP_PANEL_FIELDS; ++k) vk::troop_panel_field_draw(k);
  vk::target_ref_draw(1, 200, vk::KIND_POINT, 70, 70);
  vk::target_ref_draw(1, 200, vk::KIND_BASE, 255, 250);  // past the table of positions
  EXPECT_STREQ(vk::last_text, "X--,Y--");
  vk::target_ref_draw(1, 200, vk::KIND_NONE, 0, 0);
  // Any field or reference that drew past the panel changes this snapshot.
  EXPECT_TRUE(outside() == before);
  vk::troop_panel_close();
}

}  // namespace
