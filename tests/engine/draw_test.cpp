// Lines, boxes, pixels and the dotted pattern line.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/dash_line.h"
#include "engine/draw.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "video_fixture.h"

namespace {

using namespace vk;
using fakes::sheet_pixel;

class DrawTest : public fakes::VideoTest {
 protected:
  void clear() { surface_fill(draw_target, RECT{0, 0, 640, 400}, 0); }
  std::set<std::pair<int, int>> lit(int x0, int y0, int x1, int y1) const {
    std::set<std::pair<int, int>> out;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (page(x, y)) out.insert({x, y});
    return out;
  }
};

// Straight lines are drawn as spans; a solid styled line walks every point: the two agree in
// every direction, cut at every edge of the page.
TEST_F(DrawTest, StraightLinesAsSpansMatchTheWalkedLine) {
  const int cases[][4] = {{10, 10, 14, 10},    {14, 10, 10, 10}, {10, 10, 10, 20},
                          {10, 20, 10, 10},    {-5, 3, 700, 3},  {700, 3, -5, 3},
                          {639, -9, 639, 420}, {3, 420, 3, -9},  {0, 0, 1, 0},
                          {20, 400, 30, 400},  {-3, 5, -3, 50},  {640, 5, 640, 50}};
  for (const auto& c : cases) {
    clear();
    surface_line(draw_target, c[0], c[1], c[2], c[3], 9);
    const std::vector<uint32_t> span = draw_target->pixels;
    clear();
    surface_line_styled(draw_target, c[0], c[1], c[2], c[3], 9, PS_SOLID);
    EXPECT_TRUE(span == draw_target->pixels)
        << c[0] << "," << c[1] << " to " << c[2] << "," << c[3];
  }
}

// Slanted lines with both ends on the page skip the test of each point; they leave what the
// walk testing every point leaves, over a page that is not blank: shallow and steep, in every
// direction, from corner to corner, along the edges, and with an end one pixel off the page.
TEST_F(DrawTest, SlantedLinesOnThePageMatchTheWalkTestingEveryPoint) {
  const int cases[][4] = {{10, 10, 60, 30}, {60, 30, 10, 10}, {10, 30, 60, 10},  {60, 10, 10, 30},
                          {20, 5, 30, 90},  {30, 90, 20, 5},  {0, 0, 639, 399},  {639, 399, 0, 0},
                          {639, 0, 0, 399}, {0, 399, 639, 0}, {0, 0, 1, 399},    {638, 0, 639, 399},
                          {-1, 10, 40, 60}, {40, 60, 640, 1}, {100, -1, 90, 50}, {5, 5, 6, 6}};
  std::vector<uint32_t> start(draw_target->pixels.size());
  for (size_t i = 0; i < start.size(); ++i) start[i] = BASE_COLOR_VALUES[(i * 5 + i / 640) % 16];
  for (const auto& c : cases) {
    draw_target->pixels = start;
    surface_line(draw_target, c[0], c[1], c[2], c[3], 12);
    const std::vector<uint32_t> line = draw_target->pixels;
    draw_target->pixels = start;
    surface_line_styled(draw_target, c[0], c[1], c[2], c[3], 12, PS_SOLID);
    EXPECT_TRUE(line == draw_target->pixels)
        << c[0] << "," << c[1] << " to " << c[2] << "," << c[3];
    EXPECT_FALSE(line == start);
  }
}

TEST_F(DrawTest, LineLeavesOutItsEndPointAndMasksTheColour) {
  clear();
  surface_line(draw_target, 10, 10, 14, 10, 17);  // colour 17 is colour 1
  EXPECT_EQ(lit(0, 0, 30, 30),
            (std::set<std::pair<int, int>>{{10, 10}, {11, 10}, {12, 10}, {13, 10}}));
  EXPECT_EQ(page(10, 10), BASE_COLOR_VALUES[1]);
  clear();
  surface_line(draw_target, 5, 5, 5, 5, 15);  // a line of no length draws nothing
  EXPECT_TRUE(lit(0, 0, 10, 10).empty());
  // Lines running off the surface are cut, never followed.
  surface_line(draw_target, -100, 399, 800, 399, 15);
  EXPECT_EQ(page(0, 399), BASE_COLOR_VALUES[15]);
  EXPECT_EQ(page(639, 399), BASE_COLOR_VALUES[15]);
}

TEST_F(DrawTest, BoxFillIsRightAndBottomExclusive) {
  clear();
  EXPECT_EQ(surface_box_fill(draw_target, 16, 10, 40, 15, 33), DD_OK);  // colour 33 -> 1
  EXPECT_EQ(lit(0, 0, 60, 30).size(), 24u * 5u);
  EXPECT_EQ(page(39, 14), BASE_COLOR_VALUES[1]);
  EXPECT_EQ(page(40, 14), 0u);
  EXPECT_EQ(surface_box_fill(draw_target, -50, -50, 2000, 2000, 2), DD_OK);
  EXPECT_EQ(page(639, 399), BASE_COLOR_VALUES[2]);
  EXPECT_EQ(surface_box_fill(nullptr, 0, 0, 1, 1, 2), DDERR_GENERIC);
}

TEST_F(DrawTest, PixelBlocksUseTheColourIndices) {
  clear();
  const uint8_t data[6] = {1, 2, 3, 0x1E, 15, 0};
  surface_pixels(draw_target, 638, 398, data, 3, 2);  // cut at the page's corner
  EXPECT_EQ(page(638, 398), BASE_COLOR_VALUES[1]);
  EXPECT_EQ(page(639, 398), BASE_COLOR_VALUES[2]);
  EXPECT_EQ(page(638, 399), BASE_COLOR_VALUES[14]);
  EXPECT_EQ(page(639, 399), BASE_COLOR_VALUES[15]);
}

TEST_F(DrawTest, DashLineExamples) {
  struct Case {
    int x1, y1, x2, y2, pattern;
    std::set<std::pair<int, int>> points;
  };
  const Case cases[] = {
      {10, 10, 3, 10, 0xAA, {{10, 10}, {8, 10}, {6, 10}, {4, 10}}},
      {0, 0, 3, 2, 0xFF, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
      {3, 2, 0, 0, 0xFF, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},  // drawn from the upper end
      {5, 0, 5, 9, 0xF0, {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 8}, {5, 9}}},
      {0, 0, 2, 5, 0xFF, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2);
    clear();
    dash_line(c.x1, c.y1, c.x2, c.y2, c.pattern, 12);
    EXPECT_EQ(lit(0, 0, 20, 20), c.points);
  }
  // Each point is the one-pixel sprite of the colour (masked): sprite 185 + 12.
  EXPECT_EQ(page(0, 0), sheet_pixel(0, 16 * 12, 12));
  clear();
  dash_line(0, 0, 0, 0, 0xFF, 28);
  EXPECT_EQ(page(0, 0), sheet_pixel(0, 16 * 12, 12));
}

TEST_F(DrawTest, DashLineClipAndTheLastColumn) {
  // Points outside the clip rectangle neither draw nor advance the pattern.
  clear();
  dash_line_clipped(0, 5, 9, 5, 4, 0, 100, 100, 0xAA, 1);
  EXPECT_EQ(lit(0, 0, 20, 10), (std::set<std::pair<int, int>>{{4, 5}, {6, 5}, {8, 5}}));
  // Column 639 is inside the clip but a sprite never writes it; the pattern still advances.
  clear();
  dash_line(636, 20, 639, 20, 0xFF, 1);
  EXPECT_EQ(lit(630, 15, 639, 25),
            (std::set<std::pair<int, int>>{{636, 20}, {637, 20}, {638, 20}}));
}

}  // namespace
