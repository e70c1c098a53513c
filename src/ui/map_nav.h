// Declared ahead of its owner.
#pragma once
#include <cstdint>

namespace vk {

// The current on or off picture of a toolbar button code; other codes come back unchanged.
int16_t toolbar_code_sprite(int code);

}  // namespace vk
