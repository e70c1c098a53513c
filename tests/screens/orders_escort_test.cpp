// Escort rendezvous: the meeting written into both courses and timed to the minute, refused
// meetings that leave the bomber's course alone, and the check of the side's escorts after a
// bomber's orders changed.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/step.h"
#include "flow/flow_seam.h"
#include "orders_fixture.h"
#include "screens/orders.h"
#include "world/course.h"
#include "world/options.h"
#include "world/world.h"

namespace {

using orderstest::OrdersTest;

constexpr int BOMBER = 1, ESCORT = 2;

class Escort : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    bomber(BOMBER).take_off_hour = 7;
    vk::troop_rec& e = troop(ESCORT, 1, vk::ROLE_ESCORT);
    mission_set(e, vk::mission_kind::escort);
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
  const vk::troop_rec escort = vk::cur_troop;
  EXPECT_EQ(vk::escort_rendezvous_set(15, 14), vk::RDV_OFF_COURSE);
  EXPECT_EQ(0, std::memcmp(&bomber, &vk::troop_table[BOMBER], sizeof bomber));
  EXPECT_EQ(0, std::memcmp(&escort, &vk::cur_troop, sizeof escort));
  // A bomber without a target.
  vk::troop_table[BOMBER].target_kind = vk::KIND_NONE;
  const vk::troop_rec aimless = vk::troop_table[BOMBER];
  EXPECT_EQ(vk::escort_rendezvous_set(15, 10), vk::RDV_NO_TARGET);
  EXPECT_EQ(0, std::memcmp(&aimless, &vk::troop_table[BOMBER], sizeof aimless));
  EXPECT_EQ(0, std::memcmp(&escort, &vk::cur_troop, sizeof escort));
}

TEST_F(Escort, MeetingNoTakeOffOfThePhaseFitsStandsWithTheOldTime) {
  // A bomber leaving at 18:30 cannot be met by a take-off in the day phase: the meeting is
  // written into both courses all the same, and the escort keeps its take-off time.
  vk::troop_table[BOMBER].take_off_hour = 18;
  vk::troop_table[BOMBER].take_off_min = 30;
  vk::cur_troop.take_off_hour = 6;
  vk::cur_troop.take_off_min = 20;
  EXPECT_EQ(vk::escort_rendezvous_set(15, 10), vk::RDV_NO_FIT);
  EXPECT_EQ(vk::troop_table[BOMBER].route[0][0], 15);
  EXPECT_EQ(vk::troop_table[BOMBER].route[0][1], 10);
  EXPECT_EQ(vk::cur_troop.route[0][0], 15);
  EXPECT_EQ(vk::cur_troop.route[0][1], 10);
  EXPECT_EQ(vk::cur_troop.take_off_hour, 6);
  EXPECT_EQ(vk::cur_troop.take_off_min, 20);
}

// The escort's order given again in its command window, as the player clicks it: the target
// field, the airport's hex, a row of the troops stationed there, then the rendezvous hex.
class EscortOrder : public Escort {
 protected:
  static constexpr int OTHER = 3;  // a second bomber at the same airport, leaving at 06:00
  void SetUp() override {
    Escort::SetUp();
    vk::opt_block.player_side = 1;
    vk::opt_block.map_options |= vk::MAP_SEARCH_OFF;
    bomber(OTHER);
    ordered();  // the escort meets BOMBER at (15, 10), leaving at 06:55
    before = vk::troop_table[ESCORT];
    other_before = vk::troop_table[OTHER];
    mouse(300, 200, 0);
    ASSERT_FALSE(frame(menu));
    ASSERT_TRUE(running(vk::ID_troop_menuS));
  }
  bool click_hex(int hx, int hy) {
    int x = 0, y = 0;
    hex_pixel(hx, hy, &x, &y);
    return click(menu, x, y, 1);
  }
  // The target field, the airport, and row `row` of its three stationed troops.
  void bomber_pick(int row) {
    int x = 0, y = 0;
    field_pixel(12, &x, &y);
    ASSERT_FALSE(click(menu, x, y, 1));
    ASSERT_TRUE(running(vk::ID_command_to_point));
    ASSERT_FALSE(click_hex(orderstest::AIR_X, orderstest::AIR_Y));
    ASSERT_TRUE(running(vk::ID_point_menu));
    ASSERT_FALSE(click(menu, 300, 200 - 30 + 8 + 19 * row + 8, 1));
  }
  bool right() { return click(menu, 300, 200, 2); }
  std::function<void()> menu = [] { vk::troop_menuS(ESCORT, 0); };
  vk::troop_rec before{}, other_before{};
};

TEST_F(EscortOrder, CancelledPicksLeaveTheOldOrderAsItWas) {
  bomber_pick(2);
  ASSERT_EQ(vk::cur_troop.target_b, OTHER) << "the rendezvous is asked for the new bomber";
  EXPECT_FALSE(right());  // the rendezvous let go: the bomber is asked for again
  ASSERT_TRUE(running(vk::ID_command_to_point));
  EXPECT_FALSE(right());  // and let go too
  EXPECT_FALSE(running(vk::ID_command_to_point));
  EXPECT_TRUE(right());  // the window is left
  const vk::troop_rec& e = vk::troop_table[ESCORT];
  EXPECT_EQ(e.target_kind, before.target_kind);
  EXPECT_EQ(e.target_b, BOMBER);
  EXPECT_EQ(0, std::memcmp(e.route, before.route, sizeof e.route)) << "the rendezvous is live";
  EXPECT_EQ(e.take_off_hour, before.take_off_hour);
  EXPECT_EQ(e.take_off_min, before.take_off_min);
  EXPECT_EQ(0, std::memcmp(&other_before, &vk::troop_table[OTHER], sizeof other_before));
}

TEST_F(EscortOrder, MeetingThatCannotBeTimedIsOrderedWithTheOldTakeOff) {
  // The new bomber leaves at 06:00 and reaches (15, 10) at 06:05; the slower escort would have
  // to leave at 05:55, before the day phase.
  bomber_pick(2);
  log_start();
  EXPECT_FALSE(click_hex(15, 10));
  EXPECT_NE(find("合流時間調整不可"), nullptr);
  messages_close(menu);
  EXPECT_FALSE(running(vk::ID_command_to_point)) << "the order is taken";
  EXPECT_TRUE(right());
  const vk::troop_rec& e = vk::troop_table[ESCORT];
  EXPECT_EQ(mission_of(e), vk::mission_kind::escort);
  EXPECT_EQ(e.target_kind, vk::KIND_TROOP);
  EXPECT_EQ(e.target_b, OTHER);
  EXPECT_EQ(e.route[0][0], 15);
  EXPECT_EQ(e.route[0][1], 10);
  EXPECT_EQ(e.take_off_hour, before.take_off_hour);
  EXPECT_EQ(e.take_off_min, before.take_off_min);
  EXPECT_EQ(vk::troop_table[OTHER].route[0][0], 15) << "the bomber flies by the rendezvous";
  EXPECT_EQ(vk::troop_table[OTHER].route[0][1], 10);
}

TEST_F(Escort, RetimedOrCancelledWhenTheBomberChanges) {
  struct row {
    const char* what;
    int take_off_min;  // the bomber's new take-off minute past 07:00
    vk::mission_kind mission;
    int waypoint_x;  // the bomber's waypoint 0 moved there (0 keeps it)
    bool escort_flying;
    int cancelled;
    int escort_hour, escort_min;
  };
  const row rows[] = {
      {"4 minutes off: left alone", 4, vk::mission_kind::bomb, 0, false, 0, 6, 55},
      {"5 minutes off: re-timed", 5, vk::mission_kind::bomb, 0, false, 0, 7, 0},
      {"bomber at rest", 0, vk::mission_kind::rest, 0, false, 1, -1, -1},
      {"meeting waypoint moved", 0, vk::mission_kind::bomb, 16, false, 1, -1, -1},
      {"escort already flying", 30, vk::mission_kind::rest, 0, true, 0, 6, 55},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    ordered();
    vk::troop_rec& b = vk::troop_table[BOMBER];
    b.take_off_min = static_cast<uint8_t>(r.take_off_min);
    mission_set(b, r.mission);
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
      EXPECT_EQ(mission_of(e), vk::mission_kind::escort);
      EXPECT_EQ(e.take_off_hour, r.escort_hour);
      EXPECT_EQ(e.take_off_min, r.escort_min);
      EXPECT_EQ(find("護衛作戦を中止します"), nullptr);
    }
    TearDown();
  }
}

}  // namespace
