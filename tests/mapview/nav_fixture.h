// A started program on the headless backend for the map screens' tests: the world cleared,
// the view flags and origin at their start values, and helpers that run a step routine frame by
// frame with the mouse where the test puts it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "harness/started_game.h"

namespace navtest {

class NavTest : public harness::SuiteGameTest {
 protected:
  void SetUp() override;
};

// The mouse as the next frames' latch will have it: position and buttons (bit 0 left, 1 right).
void mouse_set(int x, int y, int buttons);
// Runs one frame of a step routine on its own level: true when it ended.
bool step_frame(const std::function<void()>& routine);
// Runs a step routine frame after frame until it ends; the frames it took (-1 when it did not
// end within max_frames).
int step_run(const std::function<void()>& routine, int max_frames = 100);

}  // namespace navtest
