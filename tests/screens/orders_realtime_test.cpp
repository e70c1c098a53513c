// The orders of the stopped real-time phase and of a missile site, clicked as a player does:
// an intercept of a spotted enemy, the route menu of a course point, and a site's target in and
// out of its launcher's range.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/step.h"
#include "flow/flow_seam.h"
#include "mapview/mapview_seam.h"
#include "mapview/panel.h"
#include "orders_fixture.h"
#include "screens/orders.h"
#include "toolkit/window_table.h"
#include "world/base.h"
#include "world/options.h"
#include "world/world.h"

namespace {

using orderstest::OrdersTest;

class RealTimeOrders : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    vk::opt_block.map_options |= vk::MAP_SEARCH_OFF;
  }
  bool click_hex(const std::function<void()>& r, int hx, int hy) {
    int x = 0, y = 0;
    hex_pixel(hx, hy, &x, &y);
    return click(r, x, y, 1);
  }
  // A flying troop of `side` at (hx, hy).
  vk::troop_rec& flyer(int index, int side, int hx, int hy) {
    vk::troop_rec& t = troop(index, side, vk::ROLE_BOMB);
    t.x = static_cast<int8_t>(hx);
    t.y = static_cast<int8_t>(hy);
    t.alt = vk::ALT_MID;
    vk::hex_flags[vk::map_index(hx, hy)] |= vk::HEX_TROOP;
    return t;
  }
};

TEST_F(RealTimeOrders, InterceptOfASpottedEnemyScramblesTheTroop) {
  vk::troop_rec& t = troop(0, 1, vk::ROLE_INTERCEPT);
  mission_set(t, vk::mission_kind::intercept);
  t.service_wait = 0;
  flyer(3, 2, 14, 12);
  flyer(4, 1, 16, 12);
  vk::map_hdr.minute = 59;  // the take-off two minutes on crosses the hour
  auto menu = [] { vk::troop_menu(0, 0); };
  mouse(300, 200, 0);
  ASSERT_FALSE(frame(menu));
  // The target field opens the order menu at (1, 220): stop, intercept.
  const vk::panel_field_rec& f = vk::troop_panel_layout[12];
  EXPECT_FALSE(click(menu, f.col * 8 + f.w * 4, f.y + vk::PANEL_TOP + f.h / 2, 1));
  ASSERT_TRUE(running(vk::ID_misson_point_menu));
  EXPECT_FALSE(click(menu, 50, 220 + 8 + 19 + 8, 1));
  ASSERT_TRUE(running(vk::ID_attack_unit_sel));
  EXPECT_FALSE(click_hex(menu, 16, 12));
  EXPECT_TRUE(running(vk::ID_attack_unit_sel)) << "an own troop is refused and the pick repeats";
  EXPECT_FALSE(click_hex(menu, 14, 12));
  EXPECT_FALSE(running(vk::ID_attack_unit_sel));
  EXPECT_TRUE(click(menu, 300, 200, 2));
  const vk::troop_rec& s = vk::troop_table[0];
  EXPECT_EQ(s.dest_kind, vk::KIND_TROOP);
  EXPECT_EQ(s.dest_b, 3);
  EXPECT_EQ(s.phase, vk::PHASE_COMBAT);
  EXPECT_EQ(s.target_kind, vk::KIND_TROOP);
  EXPECT_EQ(s.target_b, 3);
  EXPECT_EQ(s.take_off_hour, 7);
  EXPECT_EQ(s.take_off_min, 1);
}

// The order menu of the target field offers a stop always, an intercept to a troop that can
// meet an enemy now (an escort, a patrol or a defence in the air, an interceptor standing by on
// the ground), and a new defence point to a defence, in that order of rows.
TEST_F(RealTimeOrders, TheOrderMenuOffersWhatTheMissionCanDoNow) {
  const std::string STOP = "行動中止", INTERCEPT = "迎撃指示", TARGET = "目標変更";
  struct order_case {
    vk::mission_kind mission;
    bool flying;
    int service_wait;
    std::vector<std::string> rows;
  };
  const order_case cases[] = {
      {vk::mission_kind::escort, true, 0, {STOP, INTERCEPT}},
      {vk::mission_kind::escort, false, 0, {STOP}},
      {vk::mission_kind::patrol, true, 0, {STOP, INTERCEPT}},
      {vk::mission_kind::patrol, false, 0, {STOP}},
      {vk::mission_kind::intercept, false, 0, {STOP, INTERCEPT}},
      {vk::mission_kind::intercept, false, 3, {STOP}},
      {vk::mission_kind::defend, true, 0, {STOP, INTERCEPT, TARGET}},
      {vk::mission_kind::defend, false, 0, {STOP, TARGET}},
      {vk::mission_kind::bomb, true, 0, {STOP}},
      {vk::mission_kind::feint, true, 0, {STOP}},
  };
  for (const order_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mission " << static_cast<int>(c.mission) << " flying "
                                    << c.flying << " service wait " << c.service_wait);
    vk::troop_rec& t = c.flying ? flyer(0, 1, 14, 14) : troop(0, 1, vk::ROLE_INTERCEPT);
    mission_set(t, c.mission);
    t.service_wait = static_cast<uint8_t>(c.service_wait);
    auto menu = [] { vk::troop_menu(0, 0); };
    mouse(300, 200, 0);
    ASSERT_FALSE(frame(menu));
    log_start();
    const vk::panel_field_rec& f = vk::troop_panel_layout[12];
    EXPECT_FALSE(click(menu, f.col * 8 + f.w * 4, f.y + vk::PANEL_TOP + f.h / 2, 1));
    ASSERT_TRUE(running(vk::ID_misson_point_menu));
    // Each row by its line (a row under the pointer is drawn again, lit); centred, so spaces
    // stand before its text.
    std::map<int, std::string> lines;
    for (const screentest::drawn_text& d : logged())
      if (d.y >= 229 && (d.y - 229) % 19 == 0 && d.col < 14)
        lines[d.y] = d.text.substr(d.text.find_first_not_of(' '));
    std::vector<std::string> rows;
    for (const auto& [y, text] : lines) rows.push_back(text);
    EXPECT_EQ(rows, c.rows);
    // A right click leaves the menu, a second one the window.
    EXPECT_FALSE(click(menu, 300, 200, 2));
    EXPECT_FALSE(running(vk::ID_misson_point_menu));
    EXPECT_TRUE(click(menu, 300, 200, 2));
    vk::hex_flags[vk::map_index(14, 14)] = 0;
  }
}

TEST_F(RealTimeOrders, AbortOnTheGroundClearsTheWholeMission) {
  vk::troop_rec& t = troop(0, 1, vk::ROLE_BOMB);
  mission_set(t, vk::mission_kind::bomb);
  t.target_kind = vk::KIND_TOWN;
  t.target_b = orderstest::CITY;
  t.route[0][0] = t.route[0][1] = 12;
  auto menu = [] { vk::troop_menu(0, 0); };
  mouse(300, 200, 0);
  ASSERT_FALSE(frame(menu));
  const vk::panel_field_rec& f = vk::troop_panel_layout[7];
  EXPECT_FALSE(click(menu, f.col * 8 + f.w * 4, f.y + vk::PANEL_TOP + f.h / 2, 1));
  ASSERT_TRUE(running(vk::ID_command_off_menu));
  EXPECT_FALSE(click(menu, 50, 180 + 28 + 8, 1));
  // Stored at once, before the window closes.
  EXPECT_EQ(vk::troop_table[0].mission, 0);
  EXPECT_EQ(vk::troop_table[0].target_kind, vk::KIND_NONE);
  EXPECT_EQ(vk::troop_table[0].route[0][0], 255);
  EXPECT_TRUE(click(menu, 300, 200, 2));
}

// The route menu of one course point, opened at column 30, y 100.
class CourseMenu : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    vk::troop_rec& t = troop(0, 1, vk::ROLE_BOMB);
    mission_set(t, vk::mission_kind::bomb);
    t.target_kind = vk::KIND_TOWN;
    t.target_a = 255;
    t.target_b = orderstest::CITY;
    for (int i = 0; i < 8; ++i) {
      t.route[i][0] = static_cast<uint8_t>(11 + i);
      t.route[i][1] = 20;
    }
    t.range = 500;
    vk::cur_troop_load(0);
  }
  // Row `row` of the menu of the point at (hx, hy), then a hex pick when pick_x is set.
  int16_t choose(int hx, int hy, int row, int pick_x = 0, int pick_y = 0) {
    int16_t r = -9;
    auto menu = [&] { r = vk::course_menu(hx, hy, 30, 100); };
    mouse(300, 200, 0);
    if (frame(menu)) return r;
    if (click(menu, 30 * 8 + 40, 100 + 8 + 19 * row + 8, 1)) return r;
    if (pick_x) {
      int x = 0, y = 0;
      hex_pixel(pick_x, pick_y, &x, &y);
      if (click(menu, x, y, 1)) return r;
    }
    run(menu, 300);
    return r;
  }
  std::vector<int> xs() const {
    std::vector<int> v;
    for (int i = 0; i < 8; ++i) v.push_back(vk::cur_troop.route[i][0]);
    return v;
  }
};

TEST_F(CourseMenu, EditsOfAFullOutboundLeg) {
  enum { CHANGE, REMOVE, TIME, ADD };
  log_start();
  EXPECT_EQ(choose(18, 20, ADD), vk::COURSE_NONE) << "no room after the leg's last entry";
  EXPECT_NE(find("追加できません"), nullptr);
  EXPECT_EQ(xs(), (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18}));

  EXPECT_EQ(choose(17, 20, ADD, 30, 30), vk::COURSE_CHANGED);
  EXPECT_EQ(xs(), (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 30}));

  EXPECT_EQ(choose(13, 20, REMOVE), vk::COURSE_CHANGED);
  EXPECT_EQ(xs(), (std::vector<int>{11, 12, 14, 15, 16, 17, 30, 255}));

  EXPECT_EQ(choose(12, 20, CHANGE, 40, 40), vk::COURSE_CHANGED);
  EXPECT_EQ(vk::cur_troop.route[1][0], 40);

  // Home: an outbound waypoint goes first; the target: a homeward one goes to entry 8.
  EXPECT_EQ(choose(orderstest::AIR_X, orderstest::AIR_Y, ADD, 5, 5), vk::COURSE_CHANGED);
  EXPECT_EQ(vk::cur_troop.route[0][0], 5);
  EXPECT_EQ(choose(orderstest::CITY_X, orderstest::CITY_Y, ADD, 25, 25), vk::COURSE_CHANGED);
  EXPECT_EQ(vk::cur_troop.route[8][0], 25);

  // An over-range plan cannot be timed.
  vk::cur_troop.plan_fuel = 255;
  log_start();
  EXPECT_EQ(choose(orderstest::CITY_X, orderstest::CITY_Y, TIME), vk::COURSE_NONE);
  EXPECT_NE(find("このルート計画では時間指定できません"), nullptr);

  // Removing the target removes every waypoint.
  EXPECT_EQ(choose(orderstest::CITY_X, orderstest::CITY_Y, REMOVE), vk::COURSE_CHANGED);
  EXPECT_EQ(vk::cur_troop.target_kind, vk::KIND_NONE);
  EXPECT_EQ(vk::cur_troop.route[8][0], 255);
  EXPECT_EQ(vk::cur_troop.route[0][0], 255);
  // A hex without a point of the course opens nothing.
  EXPECT_EQ(choose(40, 40, REMOVE), vk::COURSE_NONE);
}

class BaseMenu : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    vk::opt_block.map_options |= vk::MAP_SEARCH_OFF;
    vk::base_rec& b = vk::base_table[0];
    b.side = 1;
    b.count = 4;
    b.x = 12;
    b.y = 12;
    b.bclass = vk::BASE_MISSILE;
    b.mounts[1].wkind = 4;
    b.mounts[1].range = 3;
    b.mounts[1].ammo = 2;
    vk::hex_flags[vk::map_index(12, 12)] |= vk::HEX_BASE;
    // Two enemy factories: 3 and 4 hexes from the site.
    for (int i : {2, 3}) {
      vk::town_rec& w = vk::town_table[i];
      w.code = 40 + 4;
      w.owner = 2;
      w.x = static_cast<uint8_t>(13 + i);
      w.y = 12;
      vk::terrain_map[vk::map_index(w.x, w.y)] = w.code;
    }
    vk::town_table[4].code = 0;
  }
  std::function<void()> menu = [] { vk::base_menu(0, 1); };
  // Opens the window (or draws it again) and clicks its target row.
  bool target_row() {
    const vk::window_rect_rec& r = vk::window_table[vk::window_base + 1];
    if (r.x1 == vk::RECT_END) return false;
    return !click(menu, (r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, 1);
  }
  bool pick(int hx) {
    int x = 0, y = 0;
    hex_pixel(hx, 12, &x, &y);
    return !click(menu, x, y, 1);
  }
};

TEST_F(BaseMenu, SiteTargetInAndOutOfRange) {
  mouse(300, 200, 0);
  ASSERT_FALSE(frame(menu));
  ASSERT_TRUE(target_row());
  log_start();
  ASSERT_TRUE(pick(16));  // 4 hexes
  EXPECT_NE(find("射程外です"), nullptr);
  EXPECT_EQ(vk::base_table[0].order_state, 0);
  run(menu, 150);  // the message closes; the window is back
  ASSERT_TRUE(target_row());
  ASSERT_TRUE(pick(15));  // 3 hexes: exactly the range
  const vk::base_rec& b = vk::base_table[0];
  EXPECT_EQ(b.order_state, 2);
  EXPECT_EQ(b.order_kind, vk::KIND_TOWN);
  EXPECT_EQ(b.order_b, 2);
  EXPECT_TRUE(click(menu, 300, 200, 2));
}

// The target's position reads as the troop panel's: each coordinate in two places, a single
// digit after a space; a target without a position shows dashes.
TEST_F(BaseMenu, TargetLabelPadsWithSpaces) {
  struct Case {
    int hx, hy;
    const char* text;
  };
  const Case cases[] = {
      {3, 8, "X 2,Y 7"}, {1, 1, "X 0,Y 0"}, {15, 12, "X14,Y11"}, {255, 4, "X--,Y--"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    log_start();
    vk::target_label_draw(30, 100, vk::KIND_POINT, c.hx, c.hy);
    EXPECT_EQ(at(33, 100), c.text);
  }
}

TEST_F(BaseMenu, NoTargetRowWithoutFlagAmmunitionOrLauncher) {
  struct row {
    const char* what;
    int flag, bclass, ammo;
  };
  const row rows[] = {
      {"target flag off", 0, vk::BASE_MISSILE, 2},
      {"launcher empty", 1, vk::BASE_CRUISE, 0},
      {"gun position", 1, 1, 2},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    vk::step_reset();
    vk::base_table[0].bclass = static_cast<uint8_t>(r.bclass);
    vk::base_table[0].mounts[1].ammo = static_cast<uint8_t>(r.ammo);
    const int flag = r.flag;
    auto m = [flag] { vk::base_menu(0, flag); };
    mouse(300, 200, 0);
    ASSERT_FALSE(frame(m));
    EXPECT_EQ(vk::window_table[vk::window_base + 1].x1, vk::RECT_END);
    EXPECT_TRUE(click(m, 300, 200, 2));
  }
}

// The pick packs the table index into the high byte, so the troop slots from 128 on pack to a
// negative value: a troop all the same, whose command window the map click opens.
TEST_F(RealTimeOrders, AMapClickOpensTheCommandWindowOfEveryTroopSlot) {
  for (int index : {3, 150, vk::TROOP_COUNT - 1}) {
    const int hx = 14 + index % 8;
    flyer(index, 1, hx, 12);
    auto pick = [hx] { vk::units_sel(hx, 12); };
    mouse(300, 200, 0);
    EXPECT_FALSE(frame(pick)) << index;
    EXPECT_TRUE(running(vk::ID_troop_menu)) << index;
    EXPECT_EQ(vk::cur_troop_index, index);
    EXPECT_TRUE(click(pick, 300, 200, 2)) << index;
    vk::hex_flags[vk::map_index(hx, 12)] &= static_cast<uint8_t>(~vk::HEX_TROOP);
    vk::troop_table[index].side = 0;
  }
}

}  // namespace

namespace {

using orderstest::OrdersTest;

// A take-off that the chosen arrival puts before the day begins is the evening before, a whole
// day back, and so falls outside the day window; the old time stays.
TEST_F(OrdersTest, ArrivalTimeBeforeTheFlightCanStartIsRefused) {
  vk::troop_rec& t = troop(0, 1, vk::ROLE_BOMB);
  mission_set(t, vk::mission_kind::bomb);
  t.ticks_cruise = 60;  // ten minutes a hex: 400 minutes out to the target
  t.target_kind = vk::KIND_POINT;
  t.target_a = 50;
  t.target_b = 10;
  t.range = 500;
  vk::cur_troop_load(0);
  int16_t r = -9;
  auto menu = [&] { r = vk::course_menu(50, 10, 30, 100); };
  mouse(300, 200, 0);
  ASSERT_FALSE(frame(menu));
  ASSERT_FALSE(click(menu, 30 * 8 + 40, 100 + 8 + 19 * 2 + 8, 1));  // time
  ASSERT_TRUE(running(vk::ID_time_input));
  // The window at column 24, y 100: arrival 12:40 stepped back to 06:00.
  for (int i = 0; i < 80; ++i) ASSERT_FALSE(click(menu, 216, 143, 1));
  log_start();
  ASSERT_FALSE(click(menu, 275, 143, 1));
  run(menu, 300);
  EXPECT_EQ(r, vk::COURSE_TIME_REFUSED);
  EXPECT_NE(find("離陸時間エラー"), nullptr);
  EXPECT_EQ(vk::cur_troop.take_off_hour, 6);
  EXPECT_EQ(vk::cur_troop.take_off_min, 0);
}

TEST_F(OrdersTest, RedeploymentNeedsAnAirportWithRoom) {
  troop(0, 1, vk::ROLE_BOMB);  // takes the first of the airport's four slots
  for (int i = 1; i <= 3; ++i) {
    vk::troop_rec& t = troop(10 + i, 1, vk::ROLE_BOMB);
    t.airport = -1;
    mission_set(t, vk::mission_kind::transfer);
    t.target_kind = vk::KIND_TOWN;
    t.target_b = orderstest::AIRPORT;
    for (uint8_t& slot : vk::town_table[orderstest::AIRPORT].slots)
      if (slot == 10 + i + 1) slot = 0;  // ordered there, not yet arrived
    if (i < 3) {
      vk::cur_troop_load(0);
      EXPECT_EQ(vk::airports_free_mark(), 1) << i << " ordered";
      EXPECT_TRUE(vk::hex_flags[vk::map_index(orderstest::AIR_X, orderstest::AIR_Y)] &
                  vk::HEX_MARK);
      vk::pick_marks_clear();
    }
  }
  vk::cur_troop_load(0);
  mission_set(vk::cur_troop, vk::mission_kind::transfer);
  EXPECT_EQ(vk::airports_free_mark(), 0);
  int16_t r = -9;
  log_start();
  EXPECT_TRUE(run([&] { r = vk::command_to_point(); }, 300));
  EXPECT_EQ(r, -1);
  EXPECT_NE(find("空き空港がありません"), nullptr);
}

}  // namespace
