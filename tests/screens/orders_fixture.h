// A small world for the order screens: an own airport at (10, 10), an enemy city at (20, 10), and
// troops built from a kit aircraft type whose timing is made plain (one minute a hex, no climb),
// so that course times and fuel shares can be worked out by hand.
#pragma once
#include "screens_fixture.h"
#include "world/world.h"

namespace orderstest {

constexpr int AIRPORT = 0;  // town_table index of the own airport
constexpr int CITY = 1;     // an enemy city
constexpr int AIR_X = 10, AIR_Y = 10;
constexpr int CITY_X = 20, CITY_Y = 10;

class OrdersTest : public screentest::ScreenTest {
 protected:
  void SetUp() override;
  // Troop `index` of side `side` at the airport, on the ground, with plain timing and the roles
  // given; its tanks full and nothing ordered.
  vk::troop_rec& troop(int index, int side, uint8_t roles);
  // A bomber of side 1 at the airport, ordered to bomb the enemy city.
  vk::troop_rec& bomber(int index);
  // A step routine run frame by frame until it ends (at most n frames, the mouse still); true
  // when it ended.
  static bool run(const std::function<void()>& routine, int n = 400);
  // The pixel centre of a hex on the main pane.
  static void hex_pixel(int hx, int hy, int* x, int* y);
  // Whether a routine is running on some level of the step stack.
  static bool running(int id);
  // The centre of troop panel field k.
  static void field_pixel(int k, int* x, int* y);
  // Frames of the routine with the mouse still until no message window waits.
  static void messages_close(const std::function<void()>& routine);
  int type = 0;
};

}  // namespace orderstest
