// Minimal definitions of the pop-up and widget routines the object windows and data sheets call,
// until their owners' versions come: data windows are placed, saved under and framed as they will
// be; a window beside a hex takes the place of a hex that cannot be shown.
#include <cstring>

#include "engine/gamelib.h"
#include "engine/step.h"
#include "engine/ui_calls.h"
#include "ui/map_view.h"
#include "ui/popup.h"
#include "ui/widgets.h"
#include "ui/window_table.h"

namespace vk {

void icon_last_label_add(int) {}
void icon_draw_colour(int, int, int, int) {}

void data_window_open(int* col, int* y, int width, int height, int style) {
  if (*col + width > 77) *col = 78 - width;
  if (*y + height >= 384) *y = 384 - height;
  popup_save(*col, *y, width + 2, height + 16);
  if (style & 0x100)
    frame_draw_unmasked(*col, *y, width, height - 7, style & 0xff);
  else
    frame_draw(*col, *y, width, height - 7, style);
}

void data_window_close(int, int, int, int) {
  popup_restore();
}

void map_window_open(int* hx, int* hy, int* save_col, int* save_y, int* width, int* height,
                     int colour) {
  *hx = 30;
  *hy = 150;
  *save_col = 30;
  *save_y = 150;
  popup_save(30, 150, *width + 2, *height + 16);
  frame_draw(30, 150, *width, *height - 7, colour);
  *width += 2;
  *height += 16;
}

// The words of the bar become its first entries, so a list screen's choices can be answered.
int16_t top_bar_build(int first, int, const char* words) {
  int col = 18, entry = first;
  const char* w = words;
  for (int n = 0; n < 8 && w && *w && *w != ' '; ++n) {
    int len = 0;
    while (w[len] && w[len] != ' ') ++len;
    const int shown = len > 10 ? 10 : len;
    char word[11];
    std::memcpy(word, w, static_cast<size_t>(shown));
    word[shown] = 0;
    item_set_text(entry, word, col, 0, 15, 8);
    window_rect_set(entry, col * 8, 0, col * 8 + shown * 8 + 8, 16);
    ++entry;
    col += shown + 1;
    w += shown;
    if (*w == ' ') ++w;
  }
  return static_cast<int16_t>(entry);
}

void list_header_open() {}
void list_header_close() {}

// The up and down arrows, the track and the rows of the pane from `first` on.
int16_t list_pane_set(int first, int count, int row_height) {
  window_rect_set(first, 132, 35, 139, 63);
  window_rect_set(first + 1, 132, 364, 139, 392);
  window_rect_set(first + 2, 132 + RECT_NO_HILITE, 70, 139, 357);
  for (int i = 0; i < count; ++i) {
    const int y = 34 + i * row_height;
    window_rect_set(first + 3 + i, 145, y + 2, 630, y + row_height - 2);
    item_set_type(first + 3 + i, ITEM_SWAP, 0);
  }
  return static_cast<int16_t>(first + 2);
}

int16_t view_area_yroll(int, int, int, int) {
  step_begin();
  step_enter(ID_view_area_yroll);
  step_end();
  return -1;
}

int16_t view_area_xroll(int, int, int, int) {
  step_begin();
  step_enter(ID_view_area_xroll);
  step_end();
  return -1;
}

// The main pane, the sub pane, the scale button and the two scroll-bar tracks.
int map_screen_rects_set(int first) {
  window_rects_clear(first);
  window_rect_set(first, 144, 34, 631, 393);
  window_rect_set(first + 1, 3, 22, 126, 141);
  window_rect_set(first + 2, 132, 22, 139, 29);
  window_rect_set(first + 3, 178 + RECT_NO_HILITE, 20, 597, 31);
  window_rect_set(first + 4, 130 + RECT_NO_HILITE, 68, 141, 359);
  return 5;
}

void main_map_route_draw() {}

int16_t map_frame_draw(int, int first) {
  return static_cast<int16_t>(first);
}

}  // namespace vk
