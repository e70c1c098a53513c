// Whole frames compared with the expected images kept under tests/golden/, pixel for pixel.
// With VK_GOLDEN_REWRITE=1 in the environment the frames are written there instead, for after a
// deliberate change of what a screen shows (look at each image before committing it).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace harness {

// The 640 x 400 frame against tests/golden/<name>.png (or written there when rewriting). On a
// difference the frame is written beside the build's other outputs for a look.
::testing::AssertionResult frame_matches_golden(const std::string& name,
                                                const std::vector<uint32_t>& frame);

// A frame as an indexed-colour PNG (at most 256 colours, deflated); false when it cannot be.
bool png_indexed_write(const std::string& path, const std::vector<uint32_t>& pixels, int w, int h);
// A PNG of png_indexed_write read back as pixels; false with the reason when it is not one.
bool png_indexed_read(const std::string& path, std::vector<uint32_t>& pixels, int& w, int& h,
                      std::string& why);

}  // namespace harness
