// Declared ahead of its owner.
#pragma once

namespace vk {

void blink_lists_clear();

}  // namespace vk
