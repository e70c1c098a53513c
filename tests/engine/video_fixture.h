// A video set-up for the engine's drawing tests: the surfaces of a real start-up and, in a
// temporary installation, every sprite sheet at its size filled with a position pattern, so
// that each pixel a test reads tells which sheet and which sheet pixel it came from.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace fakes {

// The pattern pixel of sheet `slot` at (x, y): red x, green y, blue the slot.
constexpr uint32_t sheet_pixel(int x, int y, int slot) {
  return (static_cast<uint32_t>(x & 255) << 16) | (static_cast<uint32_t>(y & 255) << 8) |
         static_cast<uint32_t>(slot);
}

// Writes a 24-bit BMP of w x h pixels (top row first in `px`).
void bmp24_write(const std::string& path, int w, int h, const std::vector<uint32_t>& px);

class VideoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;
  // The pixel of draw_target (page 0) and of the composition.
  uint32_t page(int x, int y) const;
  uint32_t comp(int x, int y) const;
  static std::string dir;  // the installation with the pattern sheets
  vk::platform::HeadlessBackend backend;
};

// A memo of composed pictures gone wrong: `fill` fills it the right way (every find checked),
// then every sheet's pixels change without the clear their writer owes, and `finds` finds in it
// again. Where its finds are checked (every one, or one in MEMO_CHECK_EVERY: `finds` makes that
// many) the program stops with `message`; where they are not, it goes on.
void memo_check_stops(void (*fill)(), void (*finds)(), const char* message);

}  // namespace fakes
