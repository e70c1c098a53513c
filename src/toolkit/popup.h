// Pop-up windows: the save-under stack that keeps what each pop-up covers, the framed menu box,
// the data window, the one-line message windows, the 16 x 16 icons with their frames and the
// three-line prompt box at the bottom left.
#pragma once
#include <cstdint>

#include "engine/engine_seam.h"
#include "engine/shell.h"
#include "world/world_seam.h"

namespace vk {

constexpr int SAVE_UNDER_MAX = 9;  // places in use at once; a tenth save is skipped

// Where each saved area lies on the screen, and where it was put on the save-under surface
// (right and bottom exclusive); entry save_under_depth - 1 is the newest.
extern RECT save_under_screen[10];
extern RECT save_under_store[10];
extern uint8_t save_under_depth;

// The colour of each side number (0 neutral ... 4, then the spare numbers).
extern const int16_t side_colour[8];

// The last icon drawn: pixel position, sprite, square colour, and its column, row and frame
// colour.
extern int icon_last_x, icon_last_y, icon_last_sprite, icon_last_colour;
extern int icon_last_col, icon_last_row, icon_last_frame;

// Height of the open prompt box: 20 px per non-empty line.
extern int16_t prompt_box_height;

// --- save-under stack
void save_under_reset();
// Saves the screen rectangle (col*8, y)-((col + cols)*8, y + height) and pushes it.
void save_under_push(int col, int y, int cols, int height);
// Pops the newest saved area back onto the drawing page.
void save_under_pop();
// The toolkit's name for popup_save: every pop-up opener calls it first.
void window_save_under(int col, int y, int cols, int height);

// --- menu boxes and data windows
// Framed box of `count` 19-pixel rows, each registered in a new window level.
void menu_box_open(int col, int y, int width, int count);
void menu_box_close(int col, int y, int width, int count);
// The rows of a menu box in the top level: 19 px apart and 18 px high from y `top` on.
void menu_rows_set(int col, int top, int width, int count);
// Framed window kept on screen (col and y written back); style bit 0x100: colour unmasked.
void data_window_open(int* col, int* y, int width, int height, int style);
void data_window_close(int col, int y, int width, int height);
// Keeps a window of width columns and height pixels on the screen.
void window_pos_clamp(int* col, int* y, int width, int height);

// --- message windows (step routines): declared with the world's seam, world/world_seam.h:
// error_window (37), errors_window (36), message (75).

// --- icons
void icon_draw(int col, int y, int icon_class, int side);
void icon_draw_colour(int col, int y, int icon_class, int colour);
void sprite_box_draw(int col, int y, int sprite, int colour);
void icon_frame_draw(int col, int y, int colour);
// The highlighted look of the last icon, on the work page.
void icon_last_invert();
void icon_last_item_set(int index);
void icon_last_label_add(int index);
// An icon in its normal or highlighted look (items and labels).
void icon_item_draw(int col, int y, int sprite, int colour, int highlighted);

// --- prompt box
void prompt_box_open(const char* line1, const char* line2, const char* line3);
void prompt_box_close();

}  // namespace vk
