// The scrolling list window with its column of buttons and the titled choice box.
#include "engine/gamelib.h"
#include "engine/screen_numbers.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"

namespace vk {

namespace {

// A 16 px button one column in from the window's column, its picture drawn inside and registered
// as the item of `entry`.
void list_button(int entry, int col, int top, int bottom, button_sprite sprite) {
  button_box_set(entry, col * 8 + 8, top, col * 8 + 24, bottom);
  sprite_button_draw(col + 1, top + 2, sprite, 15);
  sprite_button_item_set(entry);
}

}  // namespace

// Entries from window_base: 0 the scroll track, 1-2 row and page up, 3-4 page and row down, 5 on
// the rows 19 px apart. With count 10 the track ends at y + 160 and the down buttons fill y + 160
// to y + 198.
void spare_list_open(int col, int y, int width, int count) {
  window_save_under(col, y, width + 5, count * 19 + 16);
  frame_draw(col, y, width + 3, count * 19 - 7, 1);
  window_level_push();
  int base = window_base;
  int x = col * 8 + 8;
  list_button(base + 1, col, y + 8, y + 27, BUTTON_ROW_UP);
  list_button(base + 2, col, y + 27, y + 46, BUTTON_PAGE_UP);
  int track_bottom = y + count * 19 - 30;
  button_box_set(base + 0, x + RECT_NO_HILITE, y + 46, x + 16, track_bottom);
  list_button(base + 3, col, track_bottom, track_bottom + 19, BUTTON_PAGE_DOWN);
  list_button(base + 4, col, track_bottom + 19, track_bottom + 38, BUTTON_ROW_DOWN);
  for (int i = 0; i < count; ++i)
    window_rect_set(base + 5 + i, col * 8 + 30, y + 8 + 19 * i, col * 8 + width * 8 + 33,
                    y + 8 + 19 * i + 17);
}

// Closed like a menu box: saved area restored and window level popped, matching the push in the
// open.
void spare_list_close(int col, int y, int width, int count) {
  menu_box_close(col, y, width, count);
}

// The title takes the top, a rule is drawn at y + 26, and the rows begin at y + 28.
void choice_box_open(int col, int y, int width, int count, const char* title) {
  window_save_under(col, y, width + 2, count * 19 + 36);
  frame_draw(col, y, width, count * 19 + 13, 1);
  window_level_push();
  text_put_centred(col + 1, y + 8, title ? title : "", width, TEXT_MENU, 15);
  line_draw(col * 8 + 4, y + 26, col * 8 + width * 8 + 11, y + 26, 0);
  menu_rows_set(col, y + 28, width, count);
}

void choice_box_close(int col, int y, int width, int count) {
  menu_box_close(col, y, width, count);
}

}  // namespace vk
