// The interface toolkit's tests: real surfaces and sprite sheets from a data-kit installation
// on the headless backend, the toolkit's tables cleared, and a frame driver that runs one step
// of a step routine with the mouse latched as a frame would latch it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/headless.h"

namespace uitest {

class UiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Pixels of the drawing page, of the work page, and the colour index values.
  static uint32_t page(int x, int y);
  static uint32_t work(int x, int y);
  static uint32_t colour(int index);
  // The mouse this frame: position and buttons (bit 0 left, bit 1 right).
  static void mouse(int x, int y, int buttons);
  // One frame of a routine run as a child on the step stack: true when it ended itself.
  static bool frame(const std::function<void()>& routine);

  static std::string dir;
  vk::platform::HeadlessBackend backend;
};

}  // namespace uitest
