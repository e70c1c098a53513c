/*
 * Sets up and drives the screen tests. SetUp clears the world tables, step and page state, and the
 * option fields, loads the weapon table, and leaves an empty window table with the mouse released.
 * frame runs one step frame of a routine through the harness, and click builds on it with a move
 * frame, a press frame and a release frame. Drawn text is read back from the item label table once
 * log_start has turned the text log on; logged, find and at all scan it. kit_type briefly switches
 * the era to find a usable aircraft type, then puts the era back.
 */
#include "screens_fixture.h"

#include <cstring>
#include <vector>

#include "engine/app_state.h"
#include "engine/input.h"
#include "engine/pages.h"
#include "engine/step.h"
#include "mapview/view_origin.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/plane.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace screentest {

void ScreenTest::SetUp() {
  vk::world_tables_clear();
  vk::step_reset();
  vk::pages_reset();
  vk::opt_block.view_flags = 0;
  vk::opt_block.player_side = 1;
  vk::opt_block.map_options = 0;
  vk::opt_block.era = 0;
  vk::plane_cache_clear();
  ASSERT_EQ(vk::weapon_table_load(), 0);
  vk::view_origin_x = vk::view_origin_y = 0;
  vk::player_mask_seen = vk::player_mask_radar = vk::player_mask_both = 0;
  vk::window_base = 0;
  // An RECT_END at entry 0 leaves the window table empty, so lit_items, which stops at the first
  // RECT_END, finds no items from an earlier test.
  vk::window_rect_set(0, vk::RECT_END, 0, 0, 0);
  vk::app_active = 1;
  mouse(0, 0, 0);
}

void ScreenTest::TearDown() {
  vk::text_log_reset();
  vk::step_reset();
}

void ScreenTest::mouse(int x, int y, int buttons) {
  harness::mouse_latch(x, y, buttons);
}

bool ScreenTest::frame(const std::function<void()>& routine) {
  return harness::step_frame(routine);
}

// Returns as soon as the routine ends on the move or the press, so later frames never run a
// routine that has already ended.
bool ScreenTest::click(const std::function<void()>& routine, int x, int y, int buttons) {
  mouse(x, y, 0);
  if (frame(routine)) return true;
  mouse(x, y, buttons);
  if (frame(routine)) return true;
  // The waits for a click end when the button comes up again.
  mouse(x, y, 0);
  return frame(routine);
}

void ScreenTest::log_start() {
  // The log lives in the label ring; labels handed out meanwhile go to its far end.
  vk::item_label_next = vk::LABEL_COUNT - 16;
  vk::text_log_count = 0;
  vk::text_log_on = 1;
}

std::vector<drawn_text> ScreenTest::logged() {
  std::vector<drawn_text> out;
  // Bounded by LABEL_COUNT as well, since text_log_count is read as it stands.
  for (int i = 0; i < vk::text_log_count && i < vk::LABEL_COUNT; ++i) {
    const vk::item_label_rec& l = vk::item_label_table[i];
    out.push_back({l.col, l.y, l.colour, l.text});
  }
  return out;
}

const drawn_text* ScreenTest::find(const std::string& part) {
  // Static so the returned pointer stays valid after the call; each find overwrites it, so a
  // pointer is only good until the next find.
  static std::vector<drawn_text> cache;
  cache = logged();
  for (const drawn_text& t : cache) {
    if (t.text.find(part) != std::string::npos) return &t;
  }
  return nullptr;
}

std::string ScreenTest::at(int col, int y) {
  std::string found;
  for (const drawn_text& t : logged()) {
    // Later draws at the same place replace earlier ones, so a redraw shows as the final text.
    if (t.col == col && t.y == y) found = t.text;
  }
  return found;
}

std::vector<int> ScreenTest::lit_items() {
  std::vector<int> out;
  // Walks the top level from window_base to the first RECT_END and reports indices relative to
  // that level.
  for (int e = vk::window_base; e < vk::WINDOW_ENTRIES && vk::window_table[e].x1 != vk::RECT_END;
       ++e)
    if (vk::item_table[e].lit) out.push_back(e - vk::window_base);
  return out;
}

std::string ScreenTest::filled(const char* tmpl, int v1, int v2, int v3, int v4) {
  char out[vk::TEMPLATE_LEN];
  vk::template_fill(out, tmpl, v1, v2, v3, v4);
  return out;
}

int ScreenTest::kit_type(int era, bool with_picture) {
  // The era is restored and the cache emptied again, so records read for `era` do not carry over
  // into the test.
  const uint8_t saved = vk::opt_block.era;
  vk::opt_block.era = static_cast<uint8_t>(era);
  vk::plane_cache_clear();
  int found = 0;
  for (int type = 1; type <= vk::PLANE_TYPES && !found; ++type) {
    vk::plane_rec p{};
    if (vk::plane_rec_read(type, p) != 0 || p.planes == 0) continue;
    if (with_picture && p.pic == 0) continue;
    // A type whose first weapon id is zero is skipped, since screen tests such as QuantityOk look
    // up that weapon's name.
    if ((p.weapons[0].weapon & vk::WEAPON_ID_MASK) == 0) continue;
    found = type;
  }
  vk::opt_block.era = saved;
  vk::plane_cache_clear();
  return found;
}

}  // namespace screentest
