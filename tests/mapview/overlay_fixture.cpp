/*
 * Before each test, puts the view on the detail line map with no labels, era 0 and day, then
 * blackens the page.
 */
#include "overlay_fixture.h"

#include "engine/draw.h"
#include "engine/gamelib.h"
#include "engine/sprite.h"
#include "engine/surface.h"
#include "engine/video.h"
#include "world/options.h"
#include "world/world.h"

namespace overlaytest {

void OverlayTest::SetUp() {
  NavTest::SetUp();
  vk::opt_block.era = 0;
  vk::opt_block.view_flags = vk::VIEW_DETAIL | vk::VIEW_LINE_MAP;
  vk::opt_block.line_map_labels = 0;
  vk::night_flag = 0;
  page_black();
}

bool OverlayTest::kit_troop(int index, int side) {
  int type = 1;
  // Tries type ids from 1 upward and keeps the first one that troop_setup answers with a positive
  // value.
  while (type <= 240 &&
         vk::troop_setup(static_cast<int16_t>(index), static_cast<int16_t>(type), 8) <= 0)
    ++type;
  if (type > 240) return false;
  vk::troop_rec& t = vk::troop_table[index];
  t.side = static_cast<int8_t>(side);
  // Every route point gets 255 in both coordinates and the target kind is cleared, so no route or
  // target from setup carries into a test.
  for (auto& p : t.route) p[0] = p[1] = 255;
  t.target_kind = vk::KIND_NONE;
  return true;
}

void OverlayTest::page_black() {
  vk::box_fill_xy(0, 0, 639, 399, 0);
}

// Both corners are inclusive: (0, 0)-(1, 1) checks 4 pixels against BASE_COLOR_VALUES[c].
int OverlayTest::count(int x1, int y1, int x2, int y2, int c) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (vk::draw_target->row(y)[x] == vk::BASE_COLOR_VALUES[c]) ++n;
  return n;
}

}  // namespace overlaytest
