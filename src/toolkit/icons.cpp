// The 16 x 16 icons over a colour square with their 18 x 18 frames, and the last icon drawn,
// which a screen turns into an item, a label or the highlighted look of a row.
#include "engine/gamelib.h"
#include "engine/pages.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "toolkit/popup.h"
#include "toolkit/window_table.h"

namespace vk {

// Indexed by a side number masked to 0..7; war_graphs uses k + 1 for side index k.
const int16_t side_colour[8] = {15, 9, 10, 12, 14, 15, 15, 0};

// The last icon drawn, recorded by icon_remember and read by icon_last_invert, icon_last_item_set
// and icon_last_label_add.
int icon_last_x = 0, icon_last_y = 0, icon_last_sprite = 0, icon_last_colour = 0;
int icon_last_col = 0, icon_last_row = 0, icon_last_frame = 0;

namespace {

// Both x (col * 8) and col are kept, and row repeats y.
void icon_remember(int col, int y, int sprite, int colour, int frame) {
  icon_last_x = col * 8;
  icon_last_y = y;
  icon_last_sprite = sprite;
  icon_last_colour = colour;
  icon_last_col = col;
  icon_last_row = y;
  icon_last_frame = frame;
}

// The background square goes down first, then the icon in `colour` over it.
void icon_square_draw(int x, int y, int sprite, int colour, int back) {
  box_fill_xy(x, y, x + 16, y + 16, back);
  icon_on_colour_draw(x, y, sprite, colour);
}

}  // namespace

// The icon takes the side's colour and always gets a white (15) frame.
void icon_draw(int col, int y, int icon_class, int side) {
  int colour = side_colour[side & 7];
  icon_remember(col, y, SPRITE_UNIT_ICONS + icon_class, colour, 15);
  icon_square_draw(col * 8, y, icon_last_sprite, colour, 0);
  icon_frame_draw(col, y, 15);
}

// Here the frame takes the icon's own colour.
void icon_draw_colour(int col, int y, int icon_class, int colour) {
  icon_remember(col, y, SPRITE_UNIT_ICONS + icon_class, colour, colour);
  icon_square_draw(col * 8, y, icon_last_sprite, colour, 0);
  icon_frame_draw(col, y, colour);
}

// No frame is drawn, recorded as frame -1.
void sprite_box_draw(int col, int y, int sprite, int colour) {
  icon_remember(col, y, sprite, colour, -1);
  icon_square_draw(col * 8, y, sprite, colour, 0);
}

// The frame sits one pixel outside the 16 x 16 icon on every side.
void icon_frame_draw(int col, int y, int colour) {
  rect_draw(col * 8 - 1, y - 1, col * 8 + 16, y + 16, colour);
}

// The highlighted look is drawn on the work page: icon colour XOR 15 on a white square, using the
// recorded icon.
void icon_last_invert() {
  draw_page_work(1);
  icon_square_draw(icon_last_x, icon_last_y, icon_last_sprite, icon_last_colour ^ 15, 15);
  rect_redraw_inverse();
  draw_page_work(0);
}

void icon_last_item_set(int index) {
  item_set_icon(index, icon_last_x / 8, icon_last_y, icon_last_sprite, icon_last_colour);
}

void icon_last_label_add(int index) {
  item_label_add(index, LABEL_ICON, icon_last_sprite, icon_last_x / 8, icon_last_y,
                 icon_last_colour);
}

// Draws without touching the registry; highlighted gives a white square, inverted icon and black
// frame, otherwise black square and white frame.
void icon_item_draw(int col, int y, int sprite, int colour, int highlighted) {
  int e = highlighted ? 15 : 0;
  icon_square_draw(col * 8, y, sprite, colour ^ e, e);
  icon_frame_draw(col, y, e ^ 15);
}

}  // namespace vk
