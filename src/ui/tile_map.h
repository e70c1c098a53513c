// Declared ahead of its owner.
#pragma once

namespace vk {

void blink_lists_clear();

void blink_update();

}  // namespace vk
