// The command window of a troop in the planning phase, clicked as a player does: the mission
// choice by type, state and fatigue, the target pick, the take-off time and leaving the window.
#include <gtest/gtest.h>

#include <vector>

#include "engine/step.h"
#include "engine/surface.h"
#include "engine/video.h"
#include "flow/flow_seam.h"
#include "mapview/map_view.h"
#include "mapview/panel.h"
#include "orders_fixture.h"
#include "screens/object_windows.h"
#include "screens/orders.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/world.h"

namespace {

using orderstest::OrdersTest;

class TroopMenuS : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    vk::side_table[0].fuel = 10000000;
    vk::opt_block.map_options |= vk::MAP_SEARCH_OFF;
  }
  // The window of troop 0, opened.
  void open() {
    mouse(300, 200, 0);
    ASSERT_FALSE(frame(menu));
    ASSERT_TRUE(running(vk::ID_troop_menuS));
  }
  bool click_field(int k) {
    int x = 0, y = 0;
    field_pixel(k, &x, &y);
    return click(menu, x, y, 1);
  }
  // Row i of the mission choice at (17, 150), and of the standing-order box below it.
  bool click_mission(int i) { return click(menu, 17 * 8 + 40, 150 + 28 + 19 * i + 8, 1); }
  bool click_standing(int i) { return click(menu, 21 * 8 + 40, 160 + 28 + 19 * i + 8, 1); }
  bool click_hex(int hx, int hy) {
    int x = 0, y = 0;
    hex_pixel(hx, hy, &x, &y);
    return click(menu, x, y, 1);
  }
  void messages_close() { OrdersTest::messages_close(menu); }
  bool leave() { return click(menu, 300, 200, 2); }
  std::function<void()> menu = [] { vk::troop_menuS(0, 0); };
};

TEST_F(TroopMenuS, BombingOrderWithTargetIsStoredOnLeaving) {
  troop(0, 1, vk::ROLE_BOMB);
  open();
  EXPECT_FALSE(click_field(7));
  EXPECT_TRUE(running(vk::ID_unit_command_menu));
  EXPECT_FALSE(click_mission(vk::mission_index(vk::mission_kind::bomb)));
  // Bombing has the standing-order box; a day order takes off from 06:00.
  EXPECT_FALSE(click_standing(1));
  EXPECT_FALSE(running(vk::ID_unit_command_menu));
  ASSERT_TRUE(running(vk::ID_command_to_point));
  EXPECT_FALSE(click_hex(orderstest::AIR_X, orderstest::AIR_Y)) << "an own airport is refused";
  EXPECT_TRUE(running(vk::ID_command_to_point));
  EXPECT_FALSE(click_hex(orderstest::CITY_X, orderstest::CITY_Y));
  EXPECT_FALSE(running(vk::ID_command_to_point));
  messages_close();
  EXPECT_TRUE(leave());
  const vk::troop_rec& t = vk::troop_table[0];
  EXPECT_EQ(mission_of(t), vk::mission_kind::bomb);
  EXPECT_EQ(t.order, vk::order_make(vk::mission_kind::bomb, vk::ORDER_DAY));
  EXPECT_EQ(t.target_kind, vk::KIND_TOWN);
  EXPECT_EQ(t.target_b, orderstest::CITY);
  EXPECT_EQ(t.take_off_hour, 6);
  EXPECT_EQ(t.damage_return, 50);
  EXPECT_EQ(t.fuel_return, 100);
  EXPECT_GT(t.plan_fuel, 0);
  EXPECT_EQ(vk::picked_kind, 0);
}

TEST_F(TroopMenuS, MissionRefusedByTypeStateAndFatigue) {
  // A type without the role: the row is refused and the box stays, the take-off untouched.
  vk::troop_rec& t = troop(0, 1, vk::ROLE_ESCORT);
  t.take_off_hour = 9;
  open();
  EXPECT_FALSE(click_field(7));
  EXPECT_FALSE(click_mission(vk::mission_index(vk::mission_kind::bomb)));
  EXPECT_TRUE(running(vk::ID_unit_command_menu));
  EXPECT_EQ(vk::cur_troop.take_off_hour, 9);
  EXPECT_EQ(vk::cur_troop.mission, 0);
  EXPECT_FALSE(click(menu, 300, 200, 2));  // cancel the choice
  EXPECT_FALSE(running(vk::ID_unit_command_menu));
  EXPECT_TRUE(leave());

  // Tired: the message and nothing else.
  vk::step_reset();
  t.fatigue = 50;
  open();
  log_start();
  EXPECT_FALSE(click_field(7));
  EXPECT_NE(find("疲労がたまっています"), nullptr);
  EXPECT_FALSE(running(vk::ID_unit_command_menu));
  messages_close();
  EXPECT_TRUE(leave());

  // Flying: the abort box instead of the mission choice; the abort sends it home.
  vk::step_reset();
  t.fatigue = 0;
  mission_set(t, vk::mission_kind::bomb);
  t.x = 15;
  t.y = 12;
  t.alt = vk::ALT_MID;
  open();
  EXPECT_FALSE(click_field(7));
  EXPECT_TRUE(running(vk::ID_command_off_menu));
  EXPECT_FALSE(click(menu, 1 * 8 + 40, 180 + 28 + 8, 1));
  EXPECT_TRUE(leave());
  EXPECT_EQ(vk::troop_table[0].mission_state, vk::MSTATE_ABORT);
  EXPECT_EQ(vk::troop_table[0].phase, vk::PHASE_RETURN);
}

// A pick that is refused or cancelled leaves the troop's orders as they were: a timed escort
// still leaves at its minute, whatever rows were clicked before the box was closed.
TEST_F(TroopMenuS, RefusedOrCancelledPickKeepsTheTimedTakeOff) {
  struct pick_case {
    const char* name;
    uint8_t roles;
    vk::mission_kind mission;
    std::vector<int> rows;  // mission rows clicked; -1 cancels the standing-order box
  };
  const pick_case cases[] = {
      {"a refused row",
       vk::ROLE_ESCORT,
       vk::mission_kind::escort,
       {vk::mission_index(vk::mission_kind::bomb)}},
      {"two refused rows",
       vk::ROLE_ESCORT,
       vk::mission_kind::escort,
       {vk::mission_index(vk::mission_kind::bomb), vk::mission_index(vk::mission_kind::intercept)}},
      {"no row", vk::ROLE_ESCORT, vk::mission_kind::escort, {}},
      {"standing box cancelled",
       vk::ROLE_BOMB,
       vk::mission_kind::bomb,
       {vk::mission_index(vk::mission_kind::bomb), -1}},
      {"refused, then standing box cancelled",
       vk::ROLE_BOMB | vk::ROLE_ESCORT,
       vk::mission_kind::escort,
       {vk::mission_index(vk::mission_kind::patrol), vk::mission_index(vk::mission_kind::bomb),
        -1}},
  };
  for (const pick_case& c : cases) {
    SCOPED_TRACE(c.name);
    vk::step_reset();
    vk::troop_rec& t = troop(0, 1, c.roles);
    mission_set(t, c.mission);
    t.order = 0;
    t.take_off_hour = t.order_hour = 6;
    t.take_off_min = t.order_min = 46;
    const vk::troop_rec before = t;
    open();
    EXPECT_FALSE(click_field(7));
    for (int row : c.rows) {
      if (row < 0) {
        ASSERT_FALSE(click(menu, 300, 200, 2));
      } else {
        ASSERT_FALSE(click_mission(row));
      }
      EXPECT_TRUE(running(vk::ID_unit_command_menu));
      EXPECT_EQ(vk::cur_troop.take_off_hour, 6);
      EXPECT_EQ(vk::cur_troop.take_off_min, 46);
    }
    EXPECT_FALSE(click(menu, 300, 200, 2));  // the mission choice cancelled
    EXPECT_FALSE(running(vk::ID_unit_command_menu));
    EXPECT_TRUE(leave());
    const vk::troop_rec& after = vk::troop_table[0];
    EXPECT_EQ(after.take_off_hour, before.take_off_hour);
    EXPECT_EQ(after.take_off_min, before.take_off_min);
    EXPECT_EQ(after.order_hour, before.order_hour);
    EXPECT_EQ(after.order_min, before.order_min);
    EXPECT_EQ(after.mission, before.mission);
    EXPECT_EQ(after.order, before.order);
  }
}

TEST_F(TroopMenuS, InterceptStandsByAndCancelledTargetLeavesRest) {
  troop(0, 1, vk::ROLE_INTERCEPT | vk::ROLE_PATROL);
  open();
  EXPECT_FALSE(click_field(7));
  EXPECT_FALSE(click_mission(vk::mission_index(vk::mission_kind::intercept)));
  EXPECT_FALSE(click_standing(0));
  EXPECT_FALSE(running(vk::ID_command_to_point)) << "an intercept has no target to pick";
  EXPECT_EQ(vk::cur_troop.target_kind, vk::KIND_TOWN);
  EXPECT_EQ(vk::cur_troop.target_b, orderstest::AIRPORT);
  EXPECT_EQ(vk::cur_troop.take_off_min, 255);
  EXPECT_EQ(vk::cur_troop.radius, 0);
  messages_close();

  // Patrol, then the target pick cancelled: at rest, nothing ordered.
  EXPECT_FALSE(click_field(7));
  EXPECT_FALSE(click_mission(vk::mission_index(vk::mission_kind::patrol)));
  EXPECT_FALSE(click_standing(0));
  ASSERT_TRUE(running(vk::ID_command_to_point));
  EXPECT_FALSE(click(menu, 300, 200, 2));
  EXPECT_FALSE(running(vk::ID_command_to_point));
  messages_close();
  EXPECT_EQ(vk::cur_troop.mission, 0);
  EXPECT_EQ(vk::cur_troop.target_kind, vk::KIND_NONE);
  EXPECT_TRUE(leave());
  EXPECT_EQ(vk::troop_table[0].mission, 0);
}

TEST_F(TroopMenuS, TakeOffTimeOnlyAtThePlanningHour) {
  bomber(0);
  for (int minute : {0, 10}) {
    SCOPED_TRACE(minute);
    vk::step_reset();
    vk::map_hdr.minute = static_cast<uint8_t>(minute);
    open();
    EXPECT_FALSE(click_field(13));
    EXPECT_EQ(running(vk::ID_time_input), minute == 0);
    if (minute == 0) {
      EXPECT_FALSE(click(menu, 300, 200, 2));
    }
    EXPECT_TRUE(leave());
  }
}

TEST_F(TroopMenuS, ClickOnAnotherOwnTroopHandsItToTheShell) {
  troop(0, 1, vk::ROLE_BOMB);
  vk::troop_rec& other = troop(1, 1, vk::ROLE_BOMB);
  other.x = 14;
  other.y = 14;
  other.alt = vk::ALT_MID;
  vk::hex_flags[vk::map_index(14, 14)] |= vk::HEX_TROOP;
  open();
  EXPECT_TRUE(click_hex(14, 14));
  EXPECT_EQ(vk::picked_kind, vk::KIND_TROOP);
  EXPECT_EQ(vk::picked_index, 1);
}

TEST_F(TroopMenuS, RefusedMissionRowIsPutOutWhenThePointerLeaves) {
  troop(0, 1, vk::ROLE_ESCORT);
  open();
  EXPECT_FALSE(click_field(7));
  EXPECT_FALSE(
      click_mission(vk::mission_index(vk::mission_kind::bomb)));  // not offered: the box stays
  ASSERT_TRUE(running(vk::ID_unit_command_menu));
  const int x = 17 * 8 + 40, rest_y = 150 + 28 + 19 * vk::mission_index(vk::mission_kind::rest) + 8;
  mouse(x, rest_y, 0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(frame(menu));
  EXPECT_EQ(lit_items(), std::vector<int>{vk::mission_index(vk::mission_kind::rest)});
  mouse(x, 150 + 28 + 19 * vk::mission_index(vk::mission_kind::bomb) + 8, 0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(frame(menu));
  EXPECT_EQ(lit_items(), std::vector<int>{vk::mission_index(vk::mission_kind::bomb)});
  EXPECT_FALSE(click(menu, 300, 200, 2));
  EXPECT_TRUE(leave());
}

TEST_F(TroopMenuS, RouteMenuRowChosenStaysTheOnlyLitOne) {
  vk::troop_rec& t = troop(0, 1, vk::ROLE_BOMB);
  mission_set(t, vk::mission_kind::bomb);
  vk::cur_troop_load(0);
  auto routes = [] { vk::point_sel_menu(1, 240); };
  auto row_y = [](int i) { return 240 + 8 + 19 * i + 8; };
  mouse(300, 200, 0);
  ASSERT_FALSE(frame(routes));
  // "進路設定", then the hex picks let go at once: the menu again, the row still lit.
  ASSERT_FALSE(click(routes, 48, row_y(3), 1));
  ASSERT_FALSE(click(routes, 300, 200, 2));
  mouse(48, row_y(2), 0);
  for (int i = 0; i < 3; ++i) ASSERT_FALSE(frame(routes));
  EXPECT_EQ(lit_items(), std::vector<int>{2}) << "中継点変更 lit alone";
  mouse(48, row_y(3), 0);
  for (int i = 0; i < 3; ++i) ASSERT_FALSE(frame(routes));
  EXPECT_EQ(lit_items(), std::vector<int>{3});
  EXPECT_TRUE(click(routes, 300, 200, 2));
}

TEST_F(TroopMenuS, TakeOffSetOnTheLineMapRedrawsTheRouteWhole) {
  vk::troop_rec& t = bomber(0);
  t.route[0][0] = 14;
  t.route[0][1] = 14;
  vk::opt_block.view_flags |= vk::VIEW_LINE_MAP;
  open();
  // The take-off from 06:00 to 07:00: twelve steps of five minutes, then OK.
  EXPECT_FALSE(click_field(13));
  ASSERT_TRUE(running(vk::ID_time_input));
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(click(menu, 268, 283, 1));
  EXPECT_FALSE(click(menu, 210, 283, 1));
  EXPECT_FALSE(running(vk::ID_time_input));
  EXPECT_EQ(vk::cur_troop.take_off_hour, 7);
  // The pane as the window left it is the pane drawn afresh with the new times.
  auto pane = [] {
    std::vector<uint32_t> px;
    for (int y = vk::MAIN_PANE_Y1; y <= vk::MAIN_PANE_Y2; ++y)
      for (int x = vk::MAIN_PANE_X1; x <= vk::MAIN_PANE_X2; ++x)
        px.push_back(vk::draw_target->row(y)[x]);
    return px;
  };
  const std::vector<uint32_t> shown = pane();
  vk::main_map_route_draw();
  EXPECT_TRUE(shown == pane()) << "no old time label under a new one";
  EXPECT_TRUE(leave());
}

}  // namespace
