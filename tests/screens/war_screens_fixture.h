// The war screens' tests: a started program on the headless backend over a data-kit
// installation, one of its maps set up as a new game would set it up, the texts of a drawing
// caught by the text log, and a driver that runs a step routine frame by frame.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "harness/started_game.h"

namespace wartest {

class WarTest : public harness::SuiteGameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Map n of the installation's list (0 the first) read and set up; false when it failed.
  static bool kit_map(int position);
  // The text drawn at (col, y) since the log was reset, or "" when nothing was.
  static std::string text_at(int col, int y);
  // The first text drawn at y in columns col..col + span.
  static std::string text_near(int col, int y, int span);
  // One frame of a step routine with the mouse buttons given: true when it ended.
  static bool frame(const std::function<void()>& routine, int buttons = 0);
  // Frames with a click in them until the routine ends; the frames it took, -1 past the limit.
  static int run_clicking(const std::function<void()>& routine, int max_frames = 60);
  static int count(int x1, int y1, int x2, int y2, int colour);
};

}  // namespace wartest
