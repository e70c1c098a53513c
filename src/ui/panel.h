// Declared ahead of its owner.
// The whole-map picture of the sub pane in detail scale.
#pragma once
#include <cstdint>

namespace vk {

void map_overview_draw(int x, int y, const uint8_t* terrain);

}  // namespace vk
