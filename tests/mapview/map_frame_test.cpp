// The map frame's parts and entries, and the five entries of every map screen.
#include <gtest/gtest.h>

#include "map_fixture.h"
#include "mapview/map_view.h"
#include "toolkit/window_table.h"

namespace {

using uitest::MapTest;
using uitest::SENTINEL;

class Frame : public MapTest {};

void expect_entry(int e, int x1, int y1, int x2, int y2) {
  const vk::window_rect_rec& r = vk::window_table[e];
  EXPECT_EQ(r.x1, x1) << "entry " << e;
  EXPECT_EQ(r.y1, y1) << "entry " << e;
  EXPECT_EQ(r.x2, x2) << "entry " << e;
  EXPECT_EQ(r.y2, y2) << "entry " << e;
}

TEST_F(Frame, MapScreenEntries) {
  vk::window_rects_clear(0);
  EXPECT_EQ(vk::map_screen_rects_set(0), vk::MAP_SCREEN_ITEMS);
  static_assert(vk::MAP_SCREEN_ITEMS == 5);
  const int H = vk::RECT_NO_HILITE;
  expect_entry(0, 144 + H, 34, 631, 393);
  expect_entry(1, 3 + H, 22, 124, 141);
  expect_entry(2, 132, 22, 139, 29);
  expect_entry(3, 145 + H, 22, 630, 29);
  expect_entry(4, 132 + H, 35, 139, 392);
  EXPECT_EQ(vk::window_table[vk::MAP_SCREEN_ITEMS].x1, vk::RECT_END);
  EXPECT_EQ(drawn(0, 0, 639, 399), 0);  // registering draws nothing
}

TEST_F(Frame, EveryPartRegistersItsEntriesInOrder) {
  const int H = vk::RECT_NO_HILITE;
  EXPECT_EQ(vk::map_frame_draw(0x3F, 5), 12);
  // The arrow buttons' entries are their frames inset by 2 px; the tracks are hit-only.
  expect_entry(5, 145, 22, 173, 29);
  expect_entry(6, 602, 22, 630, 29);
  expect_entry(7, 178 + H, 20, 597, 31);
  expect_entry(8, 132, 35, 139, 63);
  expect_entry(9, 132, 364, 139, 392);
  expect_entry(10, 130 + H, 68, 141, 359);
  expect_entry(11, 132, 22, 139, 29);
  // White outlines around both bars.
  EXPECT_EQ(px(143, 25), vk::rgb(255, 255, 255));
  EXPECT_EQ(px(632, 31), vk::rgb(255, 255, 255));
  EXPECT_EQ(px(130, 200), vk::rgb(255, 255, 255));
  EXPECT_EQ(px(141, 394), vk::rgb(255, 255, 255));

  // Parts alone: only the vertical bar, then only the two strips cleared.
  vk::window_rects_clear(0);
  EXPECT_EQ(vk::map_frame_draw(0x08, 20), 23);
  expect_entry(22, 130 + H, 68, 141, 359);
  page_fill(0, 0, 639, 399, SENTINEL);
  EXPECT_EQ(vk::map_frame_draw(0x03, 0), 0);
  EXPECT_EQ(px(142, 19), 0u);
  EXPECT_EQ(px(632, 32), 0u);
  EXPECT_EQ(px(129, 396), 0u);
  EXPECT_EQ(px(141, 300), 0u);
  EXPECT_EQ(px(633, 25), SENTINEL);
  EXPECT_EQ(px(128, 300), SENTINEL);
  EXPECT_EQ(px(200, 33), SENTINEL);
  // The count the screens' item enums take for each part.
  for (int parts : {0x00, 0x04, 0x08, 0x0C, 0x20, 0x3F}) {
    vk::window_rects_clear(0);
    EXPECT_EQ(vk::map_frame_draw(parts, 30) - 30, vk::map_frame_items(parts)) << parts;
  }
}

}  // namespace
