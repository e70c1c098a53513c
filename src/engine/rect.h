// The rectangle of the window, the surfaces and the page copies: right and bottom exclusive.
#pragma once
#include <cstdint>

namespace vk {

struct RECT {
  int32_t left, top, right, bottom;
};

}  // namespace vk
