// The fuel plan of the troop in cur_troop: the hexes its planned course flies, their share of
// its range in plan_fuel, and the window that shows both.
#include "engine/step.h"
#include "mapview/panel.h"
#include "screens/orders.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/course.h"
#include "world/world.h"

namespace vk {

namespace {

enum count_step : int { COUNT_START, COUNT_MESSAGE };

// The fuel count: where it stands and the hexes it returns once the over-range message is read.
struct count_run {
  count_step state = COUNT_START;
  int result = 0;
};
count_run count{};

// Hexes of the planned course of cur_troop up to point n.
int course_hexes(int n) {
  scratch_troop = cur_troop;
  int minutes = 0, hexes = 0;
  course_time(&minutes, &hexes, n);
  return hexes;
}

enum fuel_step : int { FUEL_DRAW, FUEL_WAIT };

// The fuel window: where it stands and where it is.
struct fuel_window {
  fuel_step state = FUEL_DRAW;
  int col = 0, y = 0;
};
fuel_window fuel{};
constexpr int FUEL_W = 22, FUEL_H = 62;

}  // namespace

int16_t misson_count() {
  step_begin();
  if (step_enter(ID_misson_count)) count = count_run{};
  troop_rec& t = cur_troop;
  if (count.state == COUNT_START) {
    int dist = course_hexes(mission_of(t) == mission_kind::transfer ? POINT_TARGET : POINT_HOME);
    if (dist == 0 || mission_of(t) == mission_kind::rest) {
      t.plan_fuel = 0;
      troop_panel_field_draw(TROOP_FIELD_PLAN_FUEL);
      step_end();
      return 0;
    }
    ++dist;
    if (t.range == 0) {
      t.plan_fuel = PLAN_FUEL_SHORT;
      step_end();
      return 0;
    }
    t.plan_fuel = static_cast<uint8_t>(plan_fuel_percent(dist, t.range));
    count.result = dist;
    if (t.plan_fuel != PLAN_FUEL_SHORT) {
      troop_panel_field_draw(TROOP_FIELD_PLAN_FUEL);
      step_end();
      return static_cast<int16_t>(dist);
    }
    count.state = COUNT_MESSAGE;
  }
  // Over range: the plan stands (the player may still fly it), the panel shows OVR.
  step_push();
  error_window("作戦距離が航続距離をオーバーしました");
  if (!step_pop()) return 0;
  troop_panel_field_draw(TROOP_FIELD_PLAN_FUEL);
  step_end();
  return static_cast<int16_t>(count.result);
}

void misson_fuel_window(int col, int y) {
  step_begin();
  if (step_enter(ID_misson_fuel_window)) {
    fuel = fuel_window{};
    fuel.col = col;
    fuel.y = y;
  }
  if (fuel.state == FUEL_DRAW) {
    data_window_open(&fuel.col, &fuel.y, FUEL_W, FUEL_H, 0x101);
    text_put(fuel.col + 2, fuel.y + 10, "作戦の予定燃料使用率", 9, 15);
    // Always the whole course, also for a redeployment that ends at its new airport.
    const int dist = course_hexes(POINT_HOME);
    const int range = cur_troop.range;
    const int percent = range == 0 ? 0 : (dist == 0 ? 0 : dist + 1) * 100 / range;
    template_draw(fuel.col + 2, fuel.y + 30, "飛行予定距離０００h", TEXT_MENU, 15, dist, 0, 0, 0);
    template_draw(fuel.col + 2, fuel.y + 50, "使用燃料率  ０００％", TEXT_MENU, 15, percent, 0, 0,
                  0);
    fuel.state = FUEL_WAIT;
  }
  step_push();
  def_time_mouse_key(0);
  if (!step_pop()) return;
  data_window_close(fuel.col, fuel.y, FUEL_W, FUEL_H);
  step_end();
}

}  // namespace vk
