// Sprite sheets, the per-frame display list and frame composition.
#pragma once

namespace vk {

void overlay_reset();  // the per-frame overlay entries start empty
void frame_compose();  // this frame's image from the shown page and the overlays

}  // namespace vk
