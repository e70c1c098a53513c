// Declared ahead of its owner.
// Scroll bars and framed buttons of the map frame.
#pragma once

namespace vk {

void scroll_bar_v_draw(int pos, int total, int visible, int entry);
void scroll_bar_h_draw(int pos, int total, int visible, int entry);
void button_frame_set(int entry, int x1, int y1, int x2, int y2);

}  // namespace vk
