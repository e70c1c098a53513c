// Icons: the side colours, the 18 x 18 frame, the highlighted look and the remembered icon.
#include "engine/pages.h"
#include "engine/video.h"
#include "popup_fixture.h"
#include "toolkit/popup.h"

namespace {

using namespace vk;
using poptest::PopTest;

using Icons = PopTest;

TEST_F(Icons, SideColoursAndTheFrame) {
  const int16_t want[8] = {15, 9, 10, 12, 14, 15, 15, 0};
  for (int side = 0; side < 8; ++side) {
    icon_draw(10, 100, 3, side);
    EXPECT_EQ(icon_last_colour, want[side]) << side;
    EXPECT_EQ(icon_last_sprite, 428);
    EXPECT_EQ(icon_last_x, 80);
    EXPECT_EQ(page(79, 99), colour(15));  // the frame's corners
    EXPECT_EQ(page(96, 116), colour(15));
  }
  icon_draw_colour(20, 100, 0, 10);  // the frame in the icon's colour
  EXPECT_EQ(page(159, 99), colour(10));
  EXPECT_EQ(page(176, 116), colour(10));
}

TEST_F(Icons, HighlightedLookInvertsBoxAndFrame) {
  icon_item_draw(10, 100, 430, 9, 1);
  EXPECT_EQ(page(79, 99), colour(0));  // frame 15 XOR 15
  EXPECT_EQ(page(96, 116), colour(0));
  icon_item_draw(10, 100, 430, 9, 0);
  EXPECT_EQ(page(79, 99), colour(15));

  // The last icon's highlighted look goes to the work page; the drawing page stays.
  page_pattern();
  icon_draw(30, 200, 1, 2);
  uint32_t frame_pixel = page(239, 199);
  icon_last_invert();
  EXPECT_EQ(page(239, 199), frame_pixel);
  EXPECT_EQ(work_surface->row(199)[239], colour(0));
  EXPECT_EQ(work_surface->row(216)[256], colour(0));
}

}  // namespace
