// The damage map: on the whole-map line map, the damage each building took in each of the last
// three half-days, then what every building is missing of its full strength.
#include <algorithm>
#include <cstdio>

#include "engine/gamelib.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "mapview/line_map.h"
#include "mapview/map_view.h"
#include "screens/war_graphs.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

namespace {

constexpr int RIGHT_BUTTON = 2;
// Where damage_map stands: the page the next click shows.
enum dm_step : uint8_t {
  DM_OPEN = 0,    // nothing drawn yet: the map opens on page 0
  DM_PAGE_1 = 1,  // the next click shows page 1
  DM_PAGE_2 = 2,  // page 2
  DM_TOTALS = 3,  // the totals
  DM_DONE = 4,    // every page shown: the next click closes
};
// The damage map: where it stands.
struct damage_map_screen {
  dm_step state = DM_OPEN;
};
damage_map_screen dm{};

void map_base_draw() {
  line_map_render(18, 34, 2, 2, 60, 60, LINE_COAST | LINE_MOUNTAINS, 10);
}

// One figure at a building's hex in its owner's colour: 'x' for nothing left, else tens of
// twenty points up to 9.
void building_mark(const town_rec& t, int amount, bool destroyed) {
  const int ch = destroyed ? 'x' : '0' + std::min(amount / 20, 9);
  char8_print(8 * t.x + 128 + ((t.y & 1) ? 4 : 0), 6 * t.y + 21, ch, side_colour[t.owner & 7]);
}

}  // namespace

void damage_page_draw(int page) {
  if (page < 0 || page > 2) return;
  map_base_draw();
  const int b = page + night_flag;
  char title[40];
  const bool yesterday = (night_flag == 0 && b > 0) || (night_flag == 1 && b > 2);
  std::snprintf(title, sizeof(title), "%s%s の 被害地図", yesterday ? "昨日の " : "",
                (b & 1) ? "夜" : "昼");
  text_put(30, 38, title, TEXT_MENU, 7);
  for (int i = 0; i < TOWN_COUNT && town_table[i].code != 0; ++i) {
    const town_rec& t = town_table[i];
    const int d = t.damage[page];
    if (d != 0) building_mark(t, d, d == DAMAGE_DESTROYED);
  }
}

void damage_total_page_draw() {
  map_base_draw();
  text_put(30, 38, "総合 被害 地図", TEXT_MENU, 7);
  for (int i = 0; i < TOWN_COUNT && town_table[i].code != 0; ++i) {
    const town_rec& t = town_table[i];
    const int lost = town_strength_max[t.code & 7] - t.strength;
    // A building above its kind's full strength is missing nothing.
    if (lost > 0) building_mark(t, lost, t.strength == 0);
  }
}

void damage_map() {
  step_begin();
  if (step_enter(ID_damage_map)) dm = damage_map_screen{};
  if (dm.state == DM_OPEN) {
    box_fill_xy(144, 34, 631, 393, 0);
    damage_page_draw(0);
    dm.state = DM_PAGE_1;
  }
  step_push();
  const int16_t key = def_time_mouse_key(0);
  if (!step_pop()) return;
  if (key != RIGHT_BUTTON && dm.state < DM_DONE) {
    if (dm.state < DM_TOTALS) {
      damage_page_draw(dm.state);
    } else {
      damage_total_page_draw();
    }
    dm.state = static_cast<dm_step>(dm.state + 1);
    return;
  }
  main_map_draw();
  step_end();
}

}  // namespace vk
