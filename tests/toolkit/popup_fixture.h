// The drawing pages of a real video start-up on the headless backend (no sprite sheets, so
// only boxes, lines and page copies draw), an empty window table, and helpers that run a step
// routine frame by frame with a scripted mouse.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/draw.h"
#include "platform/headless.h"

namespace poptest {

class PopTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The pixel of the drawing page; colour(i) is the pixel value of colour index i.
  static uint32_t page(int x, int y);
  static uint32_t colour(int i) { return vk::BASE_COLOR_VALUES[i & 15]; }
  // Every pixel of the drawing page a value of its own.
  static void page_pattern();
  static uint32_t pattern(int x, int y) { return static_cast<uint32_t>(y * 640 + x + 1); }
  // True when the rectangle (right and bottom exclusive) holds the pattern.
  static bool pattern_kept(int x1, int y1, int x2, int y2);

  // The mouse as the next frames latch it: position and buttons (bit 0 left, bit 1 right).
  static void mouse(int x, int y, int buttons);
  // One frame of the routine as a child; true when it ended.
  static bool frame(const std::function<void()>& routine);
  // Frames until it ends (at most max); the frames run.
  static int run(const std::function<void()>& routine, int max);
  // A click at (x, y): a still frame, a frame pressed, a frame released; true when the routine
  // ended on one of them.
  static bool click(const std::function<void()>& routine, int x, int y, int buttons = 1);
  // The centre of a window-table entry (absolute index).
  static void centre(int entry, int& x, int& y);

  vk::platform::HeadlessBackend backend;
  std::string dir;
};

}  // namespace poptest
