// View modes and the hex marks the overlays switch: detail or whole-map scale, tile or line map,
// and the radar, sight and airport marks.
#include "engine/gamelib.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "mapview/tile_map.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/search.h"
#include "world/town.h"

namespace vk {

void view_detail_toggle() {
  uint8_t& f = opt_block.view_flags;
  f ^= VIEW_DETAIL;
  int edge_x = 124;
  if (f & VIEW_DETAIL) {
    // The whole-map origin may lie beyond what the detail pane can show.
    if (view_origin_x > DETAIL_ORIGIN_MAX) view_origin_x = static_cast<int16_t>(DETAIL_ORIGIN_MAX);
    if (view_origin_y > DETAIL_ORIGIN_MAX) view_origin_y = static_cast<int16_t>(DETAIL_ORIGIN_MAX);
    edge_x = 4;
  }
  // The edge of the previous sub-pane picture is not covered by the next one.
  line_draw(edge_x, 21, edge_x, 141, 0);
  blink_lists_clear();
  sub_map_draw();
  map_pane_redraw();
}

void view_line_map_toggle() {
  opt_block.view_flags ^= VIEW_LINE_MAP;
  map_pane_redraw();
  if (!(opt_block.view_flags & VIEW_DETAIL)) sub_map_draw();
}

void coverage_marks_set(int sight) {
  const int side = opt_block.player_side;
  if (side <= 0 || side > SIDE_COUNT) return;
  search_map_update(side);
  const uint8_t mask = sight ? player_mask_seen : player_mask_radar;
  for (int y = PLAY_MIN; y <= PLAY_MAX; ++y) {
    for (int x = PLAY_MIN; x <= PLAY_MAX; ++x) {
      const int i = map_index(x, y);
      if (search_map[i] & mask) {
        hex_flags[i] |= HEX_MARK;
      } else {
        hex_flags[i] &= static_cast<uint8_t>(~HEX_MARK);
      }
    }
  }
}

void airport_marks_set() {
  const int side = opt_block.player_side;
  for (const town_rec& t : town_table) {
    if (t.code == 0) break;
    if (t.code < TOWN_CODE_OWNED || t.owner != side || town_kind(t.code) != TOWN_AIRPORT) continue;
    if ((t.slots[0] | t.slots[1] | t.slots[2] | t.slots[3]) == 0) continue;
    if (!hex_on_map(t.x, t.y)) continue;
    hex_flags[map_index(t.x, t.y)] |= HEX_MARK;
  }
}

void view_overlays_off() {
  constexpr uint8_t OVERLAYS = VIEW_RADAR_RINGS | VIEW_SIGHT_RINGS | VIEW_ALL_PLANS;
  constexpr int OVERLAY_BUTTONS = 0x1C;  // radar rings, sight rings, all plans
  uint8_t& f = opt_block.view_flags;
  const bool shown = (f & OVERLAYS) != 0;
  hex_marks_clear();
  if (f & VIEW_ALL_PLANS) blink_set(BLINK_OFF);
  f &= static_cast<uint8_t>(~OVERLAYS);
  // Flags kept from an earlier game (the option file holds them) had the buttons drawn pressed;
  // the screens that follow draw no toolbar of their own, so it is drawn here as the flags stand.
  if (shown) toolbar_redraw(OVERLAY_BUTTONS);
}

}  // namespace vk
