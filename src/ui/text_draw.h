// Declared ahead of its owner.
#pragma once
#include <cstdint>

#include "world/toolkit_calls.h"

namespace vk {

enum : int { TEXT_FILL = 0x10, TEXT_SMALL_FONT = 0x100 };

void text_put_centred(int col, int y, const char* text, int width, int flags, int colour);
int16_t text_field_put(int col, int y, const char* text, int maxlen, int width, int flags,
                       int colour);
void num_draw_right(int col, int y, int32_t value, int width, int flags, int colour);
void num_draw_wide(int col, int y, uint16_t value, int digits, int flags, int colour);
void template_draw(int col, int y, const char* text, int flags, int colour, int v1, int v2, int v3,
                   int v4);
void tile_icon_draw(int col, int y, int code);
void tile_icon_show();

}  // namespace vk
