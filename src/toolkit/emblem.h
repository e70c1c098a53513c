// Nation emblems and the class label of an aircraft type, as the lists, windows and panels show
// them, and the numbered pictures of panels and menu bars.
#pragma once
#include <cstdint>

namespace vk {

constexpr int CLASS_LINE_MAX = 32;  // every class word and both role words together

// The emblem last drawn by emblem_draw: nation (0 none), text column and pixel row.
extern int emblem_nation;
extern int emblem_col;
extern int emblem_y;

// Draws the emblem of `nation` at pixel (col * 8, y) and remembers it; nation 0 draws nothing.
void emblem_draw(int col, int y, int nation);
// The same without remembering it.
void emblem_put(int nation, int col, int y);
// The remembered emblem again, on the work page (the highlighted look of a row).
void emblem_redraw();
// The remembered emblem as a label of the item of absolute index `item`.
void emblem_label_add(int item);

// The class label ("試作高高度...戦闘機") of class flags and roles, cut to max_len bytes without
// splitting a character, into out (CLASS_LINE_MAX + 1 bytes); returns its length.
int plane_class_line(char* out, int roles, int class_flags, int max_len);
// Draws that label at (col, y) in `colour` (colour bit 2 added for a special type) with the text
// flags; returns its length in bytes.
int plane_class_draw(int col, int y, int roles, int class_flags, int max_len, int colour,
                     int flags);

// Picture n of the panels and menu bars (sprite n + 1, engine/screen_numbers.h) at pixel
// (col * 8, y).
void sprite_col_put(int col, int y, int n);

}  // namespace vk
