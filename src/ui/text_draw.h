// Declared ahead of its owner.
// The toolkit's text routines and the button sprite that the pop-ups and widgets draw with.
#pragma once
#include <cstdint>

namespace vk {

constexpr int TEXT_FILL = 0x10;

void text_put(int col, int y, const char* text, int flags, int colour);
void text_put_centred(int col, int y, const char* text, int width, int flags, int colour);
void num_draw_wide(int col, int y, uint16_t value, int digits, int flags, int colour);
void sprite_button_draw(int col, int y, int n, int colour);
void sprite_button_item_set(int index);

}  // namespace vk
