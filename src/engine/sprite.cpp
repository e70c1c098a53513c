#include "engine/sprite.h"

namespace vk {

// The display list and composition arrive with the sprite sheets.
void overlay_reset() {}
void frame_compose() {}

}  // namespace vk
