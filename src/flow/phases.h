// Declared ahead of its owner.
#pragma once

namespace vk {

// The next of the hit voices, unless sound effects are off.
void hit_sound_play();

}  // namespace vk
