// What the emblem and class-label routines ask of the layers around them: the drawing-page
// switch of the game library, the toolkit's text routine and its item labels. Each is defined by
// the library that owns it.
#pragma once
#include <cstdint>

namespace vk {

// Non-zero: remember the drawing page and draw into the work page; 0: back to the drawing page.
// Shift-JIS text at pixel (col * 8, y) on the drawing page; colour word: bits 0-3 the text
// colour, bits 8-11 the fill colour of TEXT_FILL.
void text_put(int col, int y, const char* text, int flags, int colour);
// Attaches a picture label (icon, emblem or map tile) to the item of absolute index `index`.
void item_label_add(int index, int kind, int value, int col, int y, int colour);

}  // namespace vk
