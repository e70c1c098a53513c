// Escort rendezvous: the meeting written into both courses and timed to the minute, refused
// meetings that leave the bomber's course alone, and the check of the side's escorts after a
// bomber's orders changed.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/step.h"
#include "orders_fixture.h"
#include "screens/orders.h"
#include "world/course.h"
#include "world/world.h"

namespace {

using orderstest::OrdersTest;

constexpr int BOMBER = 1, ESCORT = 2;

class Escort : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    vk::troop_rec& b = troop(BOMBER, 1, vk::ROLE_BOMB);
    b.mission = vk::MISSION_BOMB;
    b.target_kind = vk::KIND_TOWN;
    b.target_a = 255;
    b.target_b = orderstest::CITY;
    b.take_off_hour = 7;
    vk::troop_rec& e = troop(ESCORT, 1, vk::ROLE_ESCORT);
    e.mission = vk::MISSION_ESCORT;
    e.ticks_cruise = 12;  // two minutes a hex: it must leave earlier to meet the bomber
    e.target_kind = vk::KIND_TROOP;
    e.target_a = 255;
    e.target_b = BOMBER;
    vk::cur_troop_load(ESCORT);
  }
  // The clock minute at which troop t reaches point n.
  static int arrival(const vk::troop_rec& t, int n) {
    vk::scratch_troop = t;
    int minutes = 0, hexes = 0;
    return vk::course_time(&minutes, &hexes, n);
  }
  // The escort ordered to meet the bomber at (15, 10) and stored.
  void ordered() {
    ASSERT_EQ(vk::escort_rendezvous_set(15, 10), vk::RDV_SET);
    vk::cur_troop_store();
  }
  int16_t fight() {
    int16_t r = -9;
    EXPECT_TRUE(run([&] { r = vk::escort_fight(); }, 300));
    return r;
  }
};

TEST_F(Escort, MeetsItsBomberOnTheSameMinute) {
  EXPECT_EQ(vk::escort_rendezvous_set(15, 10), vk::RDV_SET);
  const vk::troop_rec& b = vk::troop_table[BOMBER];
  EXPECT_EQ(b.route[0][0], 15);
  EXPECT_EQ(b.route[0][1], 10);
  EXPECT_EQ(vk::cur_troop.route[0][0], 15);
  // Bomber: 07:00 plus 5 hexes at a minute each; escort: 5 hexes at two minutes.
  EXPECT_EQ(vk::cur_troop.take_off_hour, 6);
  EXPECT_EQ(vk::cur_troop.take_off_min, 55);
  EXPECT_EQ(arrival(vk::cur_troop, 0), arrival(b, 0));
  EXPECT_EQ(arrival(b, 0), 7 * 60 + 5);

  // The same hex again is the waypoint already there: nothing is inserted.
  const vk::troop_rec before = b;
  EXPECT_EQ(vk::escort_rendezvous_set(15, 10), vk::RDV_SET);
  EXPECT_EQ(b.route[1][0], before.route[1][0]);
}

TEST_F(Escort, RefusedMeetingsLeaveBothCoursesAlone) {
  const vk::troop_rec bomber = vk::troop_table[BOMBER];
  EXPECT_EQ(vk::escort_rendezvous_set(15, 14), vk::RDV_OFF_COURSE);
  // A bomber leaving at 18:30 cannot be met by a take-off in the day phase.
  vk::troop_table[BOMBER].take_off_hour = 18;
  vk::troop_table[BOMBER].take_off_min = 30;
  const vk::troop_rec late = vk::troop_table[BOMBER];
  EXPECT_EQ(vk::escort_rendezvous_set(15, 10), vk::RDV_NO_FIT);
  EXPECT_EQ(0, std::memcmp(&late, &vk::troop_table[BOMBER], sizeof late));
  EXPECT_EQ(vk::cur_troop.route[0][0], 255);
  EXPECT_EQ(vk::cur_troop.take_off_hour, 6);
  // A bomber without a target.
  vk::troop_table[BOMBER] = bomber;
  vk::troop_table[BOMBER].target_kind = vk::KIND_NONE;
  EXPECT_EQ(vk::escort_rendezvous_set(15, 10), vk::RDV_NO_TARGET);
}

TEST_F(Escort, RetimedOrCancelledWhenTheBomberChanges) {
  struct row {
    const char* what;
    int take_off_min;  // the bomber's new take-off minute past 07:00
    int mission;
    int waypoint_x;  // the bomber's waypoint 0 moved there (0 keeps it)
    bool escort_flying;
    int cancelled;
    int escort_hour, escort_min;
  };
  const row rows[] = {
      {"4 minutes off: left alone", 4, vk::MISSION_BOMB, 0, false, 0, 6, 55},
      {"5 minutes off: re-timed", 5, vk::MISSION_BOMB, 0, false, 0, 7, 0},
      {"bomber at rest", 0, vk::MISSION_REST, 0, false, 1, -1, -1},
      {"meeting waypoint moved", 0, vk::MISSION_BOMB, 16, false, 1, -1, -1},
      {"escort already flying", 30, vk::MISSION_REST, 0, true, 0, 6, 55},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    ordered();
    vk::troop_rec& b = vk::troop_table[BOMBER];
    b.take_off_min = static_cast<uint8_t>(r.take_off_min);
    b.mission = static_cast<uint8_t>(r.mission);
    if (r.waypoint_x) b.route[0][0] = static_cast<uint8_t>(r.waypoint_x);
    if (r.escort_flying) vk::troop_table[ESCORT].alt = vk::ALT_MID;
    vk::cur_troop_load(BOMBER);
    log_start();
    EXPECT_EQ(fight(), r.cancelled);
    const vk::troop_rec& e = vk::troop_table[ESCORT];
    if (r.cancelled) {
      EXPECT_EQ(e.mission, 0);
      EXPECT_EQ(e.target_kind, vk::KIND_NONE);
      EXPECT_EQ(e.route[0][0], 255);
      EXPECT_NE(find("護衛作戦を中止します"), nullptr);
    } else {
      EXPECT_EQ(e.mission, vk::MISSION_ESCORT);
      EXPECT_EQ(e.take_off_hour, r.escort_hour);
      EXPECT_EQ(e.take_off_min, r.escort_min);
      EXPECT_EQ(find("護衛作戦を中止します"), nullptr);
    }
    TearDown();
  }
}

}  // namespace
