/*
 * Builds a small world for the order-screen tests and the helpers that drive their windows. SetUp
 * resets the window table and picked object, sets the clock to 06:00 by day, and writes an own
 * airport and an enemy city into both the town table and the terrain map. troop and bomber build
 * on it: each overwrites a record with plain values and stations it at that airport. run,
 * messages_close and running feed a routine frames with the mouse still and read the step stack to
 * see what is open.
 */
#include "orders_fixture.h"

#include <cstring>

#include "engine/step.h"
#include "mapview/map_view.h"
#include "mapview/overlays.h"
#include "mapview/panel.h"
#include "screens/object_windows.h"
#include "toolkit/window_table.h"
#include "world/options.h"

namespace orderstest {

void OrdersTest::SetUp() {
  ScreenTest::SetUp();
  // A bottom level with one entry off the screen, as the phase bars leave one under every window.
  vk::window_rect_set(0, 700, 700, 701, 701);
  vk::window_rect_set(1, vk::RECT_END, 0, 0, 0);
  vk::picked_kind = vk::picked_index = 0;
  vk::return_town = 0;
  type = kit_type(0);
  // A zero type means the kit has no aircraft type, and the assert ends SetUp at this point.
  ASSERT_NE(type, 0) << "the kit has no aircraft type";
  vk::side_table[0].nation = 1;
  vk::side_table[1].nation = 2;
  vk::map_hdr.hour = 6;
  vk::map_hdr.minute = 0;
  vk::night_flag = 0;
  vk::town_rec& a = vk::town_table[AIRPORT];
  a.code = 32 + vk::TOWN_AIRPORT;  // an airport of side 1
  a.owner = 1;
  a.x = AIR_X;
  a.y = AIR_Y;
  a.strength = 100;
  vk::town_rec& c = vk::town_table[CITY];
  c.code = 40 + 1;  // a city of side 2
  c.owner = 2;
  c.x = CITY_X;
  c.y = CITY_Y;
  c.strength = 100;
  vk::town_table[2].code = 0;
  vk::terrain_map[vk::map_index(AIR_X, AIR_Y)] = a.code;
  vk::terrain_map[vk::map_index(CITY_X, CITY_Y)] = c.code;
}

vk::troop_rec& OrdersTest::troop(int index, int side, uint8_t roles) {
  EXPECT_GT(vk::troop_setup(static_cast<int16_t>(index), static_cast<int16_t>(type), 6), 0);
  vk::troop_rec& t = vk::troop_table[index];
  t.side = static_cast<int8_t>(side);
  t.x = t.y = -1;
  t.alt = 0;
  t.airport = AIRPORT;
  t.roles = roles;
  t.climb[0] = t.climb[1] = t.climb[2] = 0;
  t.ticks_cruise = 6;
  t.tank_delay = 0;
  t.fatigue = 0;
  mission_set(t, vk::mission_kind::rest);
  t.order = 0;
  t.target_kind = vk::KIND_NONE;
  t.target_a = t.target_b = vk::REF_NONE;
  // Both coordinates set to 255 mark every waypoint unused.
  for (auto& p : t.route) p[0] = p[1] = 255;
  t.take_off_hour = 6;
  t.take_off_min = 0;
  // The first zero slot takes index + 1, so troop 0 is stored as 1. If no slot is free, the troop
  // is stationed nowhere.
  for (uint8_t& s : vk::town_table[AIRPORT].slots)
    if (s == 0) {
      s = static_cast<uint8_t>(index + 1);
      break;
    }
  return t;
}

vk::troop_rec& OrdersTest::bomber(int index) {
  vk::troop_rec& t = troop(index, 1, vk::ROLE_BOMB);
  mission_set(t, vk::mission_kind::bomb);
  t.target_kind = vk::KIND_TOWN;
  t.target_a = 255;
  t.target_b = CITY;
  return t;
}

bool OrdersTest::run(const std::function<void()>& routine, int n) {
  mouse(300, 200, 0);
  // frame reports true once the routine ends, so the loop stops at the first ending or after n
  // frames.
  for (int i = 0; i < n; ++i)
    if (frame(routine)) return true;
  return false;
}

void OrdersTest::hex_pixel(int hx, int hy, int* x, int* y) {
  vk::hex_to_screen(hx, hy, x, y);
  vk::hex_centre_get(hx, hy, x, y);
}

bool OrdersTest::running(int id) {
  for (int level = 0; level < vk::STEP_LEVELS; ++level)
    if (vk::step_id[level] == id && vk::step_phase[level] == vk::STEP_RUN) return true;
  return false;
}

void OrdersTest::field_pixel(int k, int* x, int* y) {
  const vk::panel_field_rec& f = vk::troop_panel_layout[k];
  *x = f.col * 8 + f.w * 4;
  *y = f.y + vk::PANEL_TOP + f.h / 2;
}

void OrdersTest::messages_close(const std::function<void()>& routine) {
  mouse(300, 200, 0);
  // The 200-frame cap stops the loop from running forever if a message window never closes.
  for (int i = 0; i < 200 && running(vk::ID_error_window); ++i) frame(routine);
}

}  // namespace orderstest
