// The toolbar of the map screens: its five buttons in the pictures the view flags call for, and
// what a click on each one switches.
#include "engine/step.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "mapview/tile_map.h"
#include "toolkit/emblem.h"
#include "toolkit/window_table.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/search.h"

namespace vk {

int16_t toolbar_item = -1;

namespace {

constexpr int TOOLBAR_BUTTONS = 5;
// The off picture of each button, in mask-bit order: scale, line map, radar rings, sight rings,
// all plans. The picture numbers double as the button codes '<'..'E'.
constexpr int toolbar_codes[TOOLBAR_BUTTONS] = {'>', '<', '@', 'B', 'D'};
constexpr uint8_t OVERLAY_BITS = VIEW_RADAR_RINGS | VIEW_SIGHT_RINGS | VIEW_ALL_PLANS;
constexpr int REDRAW_MAP = 0x80;

uint8_t& view_flags() {
  return opt_block.view_flags;
}

}  // namespace

void toolbar_draw(int mask) {
  for (int i = 0; i < TOOLBAR_BUTTONS; ++i) {
    if (!(mask & (1 << i))) continue;
    const int picture = toolbar_code_sprite(toolbar_codes[i]);
    sprite_col_put(i * 3, 0, picture);
    if (toolbar_item != -1) {
      item_set_tool(toolbar_item, picture);
      ++toolbar_item;
    }
  }
}

void toolbar_redraw(int mask) {
  const int16_t keep = toolbar_item;
  toolbar_item = -1;
  toolbar_draw(mask);
  toolbar_item = keep;
}

void map_select(int n) {
  step_begin();
  step_enter(ID_map_select);
  uint8_t& f = view_flags();
  int mask = 0;
  switch (n) {
    case 0:
      blink_lists_clear();
      view_detail_toggle();
      mask = 0x01;
      break;
    case 1:
      blink_lists_clear();
      f ^= VIEW_LINE_MAP;
      mask = 0x82;
      break;
    case 2:
    case 3: {
      // Radar and sight rings exclude each other and the plans; the marks follow the one left on.
      const uint8_t bit = n == 2 ? VIEW_RADAR_RINGS : VIEW_SIGHT_RINGS;
      if (f & VIEW_ALL_PLANS) blink_set(BLINK_OFF);
      blink_lists_clear();
      hex_marks_clear();
      f = static_cast<uint8_t>((f & ~(OVERLAY_BITS & ~bit)) ^ bit);
      if (f & bit) coverage_marks_set(n == 2 ? 0 : 1);
      mask = 0x9C;
      break;
    }
    case 4: {
      hex_marks_clear();
      blink_lists_clear();
      const bool was_on = (f & VIEW_ALL_PLANS) != 0;
      f = static_cast<uint8_t>((f & ~(VIEW_RADAR_RINGS | VIEW_SIGHT_RINGS)) ^ VIEW_ALL_PLANS);
      if (was_on) {
        blink_set(BLINK_OFF);
      } else {
        // The player's own airports that hold troops blink while the plans are shown.
        airport_marks_set();
        blink_set(BLINK_PLANS);
      }
      mask = 0x9C;
      break;
    }
    default: break;
  }
  if (mask & REDRAW_MAP) {
    map_pane_redraw();
    if (!(f & VIEW_DETAIL)) sub_map_draw();
  }
  if (mask != 0) {
    // The clicked button is lit: put it back, redraw the buttons in their new pictures and light
    // it again, so its lit look matches the new picture.
    item_draw(n + 5);
    toolbar_redraw(mask & 0x1F);
    item_draw(n + 5);
  }
  step_end();
}

}  // namespace vk
