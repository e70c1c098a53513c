// The rules behind a troop's orders: which missions a type is offered, the take-off windows of
// standing orders, the waypoint edits of both legs, and the share of the range a course uses.
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "orders_fixture.h"
#include "screens/orders.h"
#include "world/world.h"

namespace {

using orderstest::OrdersTest;

TEST(MissionOffer, FollowsTheRoleBits) {
  struct row {
    uint8_t roles;
    uint8_t offer[vk::MISSION_COUNT];
  };
  // rest, high, bomb, low, escort, intercept, defend, patrol, transfer, feint
  const row rows[] = {
      {0, {1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {vk::ROLE_ESCORT, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0}},
      {vk::ROLE_BOMB | vk::ROLE_HIGH_BOMB, {1, 3, 3, 0, 0, 0, 0, 0, 1, 0}},
      {vk::ROLE_LOW_BOMB | vk::ROLE_INTERCEPT, {1, 0, 0, 3, 0, 3, 0, 0, 1, 0}},
      {vk::ROLE_DEFEND | vk::ROLE_PATROL | vk::ROLE_FEINT, {1, 0, 0, 0, 0, 0, 3, 3, 1, 3}},
      {0xff, {1, 3, 3, 3, 1, 3, 3, 3, 1, 3}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.roles));
    uint8_t offer[vk::MISSION_COUNT];
    vk::mission_offer_build(r.roles, offer);
    for (int m = 0; m < vk::MISSION_COUNT; ++m) EXPECT_EQ(offer[m], r.offer[m]) << "mission " << m;
  }
}

TEST(TakeOffWindow, ByStandingOrderAndPhase) {
  struct row {
    uint8_t order;
    int night;
    int minute;
    int result;
  };
  const row rows[] = {
      {vk::ORDER_DAY + 2, 1, 6 * 60, 0},  // a day order keeps the day window at night
      {vk::ORDER_DAY + 2, 0, 17 * 60 + 59, 0},
      {vk::ORDER_DAY + 2, 0, 18 * 60, -1},
      {vk::ORDER_DAY + 2, 0, 5 * 60 + 55, -1},
      {vk::ORDER_NIGHT + 2, 0, 18 * 60, 0},  // and a night order the night window by day
      {vk::ORDER_NIGHT + 2, 0, 1440 + 5 * 60 + 55, 0},
      {vk::ORDER_NIGHT + 2, 0, 6 * 60, -1},
      {0, 0, 12 * 60, 0},  // no standing order: the window of the phase
      {0, 0, 20 * 60, -1},
      {0, 1, 20 * 60, 0},
      {0, 1, 1440 + 3 * 60, 0},
      {0, 1, 10 * 60, -1},
      {vk::ORDER_DAY | vk::ORDER_NIGHT, 1, 23 * 60, 0},
      {0, 0, -5, -1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << int(r.order) << " night " << r.night << " at " << r.minute);
    vk::cur_troop = {};
    vk::cur_troop.order = r.order;
    vk::night_flag = r.night;
    EXPECT_EQ(vk::take_off_window_check(r.minute), r.result);
  }
  vk::night_flag = 0;
}

// The x of each of the 16 route entries.
std::vector<int> xs(const vk::troop_rec& t) {
  std::vector<int> v;
  for (const auto& p : t.route) v.push_back(p[0]);
  return v;
}

TEST(RouteEdits, InsertAndRemoveStayInTheirLeg) {
  vk::troop_rec t{};
  for (int i = 0; i < 16; ++i) t.route[i][0] = t.route[i][1] = static_cast<uint8_t>(i + 1);
  vk::troop_rec full = t;

  vk::route_insert(t, 7, 40, 40);  // after entry 6 of a full leg: entry 7 is replaced
  EXPECT_EQ(xs(t), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 40, 9, 10, 11, 12, 13, 14, 15, 16}));
  t = full;
  vk::route_insert(t, 2, 40, 41);  // the later ones move up, the last of the leg is lost
  EXPECT_EQ(xs(t), (std::vector<int>{1, 2, 40, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(t.route[2][1], 41);
  t = full;
  vk::route_insert(t, 8, 40, 40);  // the homeward leg never spills into the outbound one
  EXPECT_EQ(xs(t), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 40, 9, 10, 11, 12, 13, 14, 15}));
  t = full;
  vk::route_remove(t, 1);
  EXPECT_EQ(xs(t), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 255, 9, 10, 11, 12, 13, 14, 15, 16}));
  t = full;
  vk::route_remove(t, 15);
  EXPECT_EQ(xs(t), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 255}));
  t = full;
  vk::route_insert(t, 16, 40, 40);
  vk::route_remove(t, -1);
  EXPECT_EQ(xs(t), xs(full)) << "an entry outside the route changes nothing";
}

TEST(MissionLegs, PerMission) {
  const int legs[vk::MISSION_COUNT] = {0, 3, 3, 3, 0, 0, 1, 3, 1, 3};
  for (int m = 0; m < vk::MISSION_COUNT; ++m)
    EXPECT_EQ(vk::mission_legs(static_cast<vk::mission_kind>(m)), legs[m]) << m;
}

TEST(PlanFuel, ShareOfTheRange) {
  EXPECT_EQ(vk::plan_fuel_percent(21, 21), 100);
  EXPECT_EQ(vk::plan_fuel_percent(22, 21), 255);
  EXPECT_EQ(vk::plan_fuel_percent(10, 40), 25);
  EXPECT_EQ(vk::plan_fuel_percent(5, 0), 255);
}

// The course home -> city -> home is 10 hexes each way; the count adds one hex.
TEST_F(OrdersTest, FuelPlanOfAHandComputedCourse) {
  vk::troop_rec& t = bomber(0);
  for (int range : {21, 20}) {
    SCOPED_TRACE(range);
    t.range = static_cast<uint16_t>(range);
    vk::cur_troop_load(0);
    int16_t counted = -2;
    log_start();
    EXPECT_TRUE(run([&] { counted = vk::misson_count(); }, 300));
    EXPECT_EQ(counted, 21);
    if (range == 21) {
      EXPECT_EQ(vk::cur_troop.plan_fuel, 100);
      EXPECT_EQ(find("オーバー"), nullptr);
    } else {
      EXPECT_EQ(vk::cur_troop.plan_fuel, 255);
      EXPECT_NE(find("作戦距離が航続距離をオーバーしました"), nullptr);
      // The plan stands: target and mission are untouched.
      EXPECT_EQ(mission_of(vk::cur_troop), vk::mission_kind::bomb);
      EXPECT_EQ(vk::cur_troop.target_b, orderstest::CITY);
    }
  }
  // A waypoint off the straight line lengthens the count; a redeployment counts only the way out.
  vk::cur_troop.route[0][0] = 15;
  vk::cur_troop.route[0][1] = 14;
  vk::cur_troop.range = 100;
  EXPECT_TRUE(run([] { vk::misson_count(); }));
  const int with_waypoint = vk::cur_troop.plan_fuel;
  EXPECT_GT(with_waypoint, 21);
  mission_set(vk::cur_troop, vk::mission_kind::transfer);
  vk::cur_troop.route[0][0] = 255;
  EXPECT_TRUE(run([] { vk::misson_count(); }));
  EXPECT_EQ(vk::cur_troop.plan_fuel, 11);
}

TEST_F(OrdersTest, AbortAndClear) {
  vk::troop_rec& t = troop(0, 1, vk::ROLE_BOMB);
  mission_set(t, vk::mission_kind::bomb);
  t.x = 15;
  t.y = 12;
  t.alt = vk::ALT_MID;
  t.target_kind = vk::KIND_TOWN;
  t.target_b = orderstest::CITY;
  t.route[0][0] = 12;
  t.route[0][1] = 12;
  vk::cur_troop_load(0);
  vk::route_change_count = 0;
  EXPECT_EQ(vk::cur_troop_abort(), 0);
  const vk::troop_rec& c = vk::cur_troop;
  EXPECT_EQ(c.mission_state, vk::MSTATE_ABORT);
  EXPECT_EQ(c.target_kind, vk::KIND_NONE);
  EXPECT_EQ(c.route[0][0], 12 | 0x80);
  EXPECT_EQ(c.dest_kind, vk::KIND_POINT);
  EXPECT_EQ(c.dest_a, orderstest::AIR_X);
  EXPECT_EQ(c.dest_b, orderstest::AIR_Y);
  EXPECT_EQ(c.phase, vk::PHASE_RETURN);
  EXPECT_EQ(vk::route_change_count, 1);

  vk::cur_troop.airport = -1;
  vk::cur_troop.target_kind = vk::KIND_TOWN;
  EXPECT_EQ(vk::cur_troop_abort(), -1);
  EXPECT_EQ(vk::cur_troop.target_kind, vk::KIND_TOWN) << "nothing but the state changes";

  vk::troop_orders_reset();
  EXPECT_EQ(vk::cur_troop.mission, 0);
  EXPECT_EQ(vk::cur_troop.route[0][0], 255);
  EXPECT_EQ(vk::cur_troop.dest_kind, vk::KIND_NONE);
}

}  // namespace
