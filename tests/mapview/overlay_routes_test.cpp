// Mission plans of a troop built from the installation's aircraft: legs past passed waypoints,
// the times reached with climb and cruise, the escort's meeting point, and the all-plans overlay.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprite.h"
#include "mapview/overlays.h"
#include "overlay_fixture.h"
#include "world/world.h"

namespace {

using overlaytest::OverlayTest;

constexpr int kTroop = 3;
constexpr int kAirport = 0;

class OverlayRoutes : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    ASSERT_TRUE(kit_troop(kTroop, 1)) << "the kit has no aircraft type";
    vk::side_table[0].nation = 1;
    vk::side_table[0].troop_first = 0;
    vk::side_table[0].troop_max = 20;
    vk::town_table[kAirport] = vk::town_rec{};
    vk::town_table[kAirport].code = 24 + 8 + vk::TOWN_AIRPORT;
    vk::town_table[kAirport].owner = 1;
    vk::town_table[kAirport].x = 10;
    vk::town_table[kAirport].y = 10;
    vk::troop_rec& t = vk::troop_table[kTroop];
    t.airport = kAirport;
    t.x = t.y = -1;
    t.alt = vk::ALT_NONE;
    t.take_off_hour = 6;
    t.take_off_min = 0;
    t.climb[0] = 3;
    t.climb[1] = t.climb[2] = 0;
    t.ticks_cruise = 6;
    t.tank_delay = 0;
    mission_set(t, vk::mission_kind::bomb);
  }
  static vk::troop_rec& troop() { return vk::troop_table[kTroop]; }
  static void draw() {
    vk::cur_troop_load(kTroop);
    vk::last_text8[0] = 0;
    vk::troop_route_draw();
  }
};

TEST_F(OverlayRoutes, PassedWaypointIsSkipped) {
  vk::troop_rec& t = troop();
  t.route[0][0] = 20, t.route[0][1] = 10;
  t.route[1][0] = 0x80 | 20, t.route[1][1] = 28;  // passed: far below the line
  t.route[2][0] = 28, t.route[2][1] = 10;
  draw();
  const int colour = 11;  // a bombing plan
  // The leg from waypoint 0 to 2 runs along row 10; nothing goes near the passed point.
  EXPECT_GT(count(cx(22, 10), cy(10) - 1, cx(26, 10), cy(10) + 1, colour), 10);
  EXPECT_EQ(count(cx(20, 28) - 20, cy(28) - 20, cx(20, 28) + 20, cy(28) + 20, colour), 0);
  // Waypoint 2 is the last point out; the return to the airport comes from it.
  EXPECT_GT(count(cx(14, 10), cy(10) - 1, cx(24, 10), cy(10) + 1, colour), 20);
}

TEST_F(OverlayRoutes, TimesCountClimbAndCruiseFromTheTakeOff) {
  vk::troop_rec& t = troop();
  mission_set(t, vk::mission_kind::escort);
  t.route[0][0] = 10, t.route[0][1] = 10;  // meets its bomber over the airport
  t.target_b = 255;                        // no bomber to draw
  draw();
  EXPECT_STREQ(vk::last_text8, " 6:03") << "take-off 06:00, climb[0] 3 minutes";

  // A bombing run: 5 hexes out at a minute each, 5 back; the label at the airport is the last.
  mission_set(t, vk::mission_kind::bomb);
  t.route[0][0] = 15, t.route[0][1] = 10;
  t.climb[1] = 2;
  draw();
  EXPECT_STREQ(vk::last_text8, " 6:15");
  // Low-level attack leaves out the climb to the middle band.
  mission_set(t, vk::mission_kind::low_bomb);
  draw();
  EXPECT_STREQ(vk::last_text8, " 6:13");
}

TEST_F(OverlayRoutes, InterceptShowsOnlyItsRingAboutTheAirport) {
  vk::troop_rec& t = troop();
  mission_set(t, vk::mission_kind::intercept);
  t.radius = 2;
  t.route[0][0] = 20, t.route[0][1] = 10;
  draw();
  // The ring's west corner lies two hexes west of the airport.
  EXPECT_GT(count(cx(8, 10) - 6, cy(10) - 14, cx(8, 10) + 6, cy(10) + 14, 14), 0);
  EXPECT_EQ(count(cx(14, 10), cy(10) - 2, cx(20, 10), cy(10) + 2, 12), 0);
  EXPECT_EQ(count(cx(14, 10), cy(10) - 2, cx(20, 10), cy(10) + 2, 11), 0);
}

TEST_F(OverlayRoutes, AllPlansDrawOnlyThePlayersTroopsWithAMission) {
  vk::opt_block.player_side = 1;
  vk::troop_rec& t = troop();
  t.route[0][0] = 20, t.route[0][1] = 10;
  vk::routes_all_draw();
  EXPECT_GT(count(cx(12, 10), cy(10) - 1, cx(18, 10), cy(10) + 1, 11), 0);
  page_black();
  t.planes = 0;
  vk::routes_all_draw();
  EXPECT_EQ(count(144, 34, 630, 392, 11), 0) << "a troop without aircraft has no plan";
  t.planes = 8;
  vk::opt_block.player_side = 2;
  vk::routes_all_draw();
  EXPECT_EQ(count(144, 34, 630, 392, 11), 0) << "another side's plans stay hidden";
}

TEST_F(OverlayRoutes, TroopHexFallsBackOnTheAirport) {
  int x = -1, y = -1;
  vk::cur_troop_load(kTroop);
  vk::troop_hex_get(&x, &y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 10);
  vk::cur_troop.airport = -1;
  vk::troop_hex_get(&x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  vk::cur_troop.x = 30, vk::cur_troop.y = 31;
  vk::troop_hex_get(&x, &y);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 31);
}

}  // namespace
