// The framed menu box, the data window, the clamp that keeps a window on the screen and the
// prompt box at the bottom left.
#include "engine/gamelib.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"

namespace vk {

// Height of the open prompt box, needed by prompt_box_close to find where the box stands.
int16_t prompt_box_height = 0;

// Rows start 8 px below the frame's top; the level push must be matched by menu_box_close.
void menu_box_open(int col, int y, int width, int count) {
  window_save_under(col, y, width + 2, count * 19 + 16);
  frame_draw(col, y, width, count * 19 - 7, 1);
  window_level_push();
  menu_rows_set(col, y + 8, width, count);
}

// Rows 19 px apart and 17 px tall, with entries numbered from window_base.
void menu_rows_set(int col, int top, int width, int count) {
  for (int i = 0; i < count; ++i)
    window_rect_set(window_base + i, col * 8 + 7, top + 19 * i, col * 8 + width * 8 + 9,
                    top + 19 * i + 17);
}

// The position is ignored: popup_restore puts back what window_save_under kept, and the level
// pushed at open is popped.
void menu_box_close(int, int, int, int) {
  popup_restore();
  window_level_pop();
}

// Only the right and bottom edges are clamped, with the moved position written back to the caller.
// Style bit 0x100 picks the unmasked frame with the low byte as its style. No window level is
// pushed, so data_window_close pops none.
void data_window_open(int* col, int* y, int width, int height, int style) {
  if (*col + width > 77) *col = 78 - width;
  if (*y + height >= 384) *y = 384 - height;
  window_save_under(*col, *y, width + 2, height + 16);
  if (style & 0x100)
    frame_draw_unmasked(*col, *y, width, height - 7, style & 0xFF);
  else
    frame_draw(*col, *y, width, height - 7, style);
}

void data_window_close(int, int, int, int) {
  popup_restore();
}

// Unlike data_window_open this also clamps at 0: width 20 at column 70 moves to 58.
void window_pos_clamp(int* col, int* y, int width, int height) {
  if (*col + width > 77)
    *col = 78 - width;
  else if (*col < 0)
    *col = 0;
  if (*y + height >= 384)
    *y = 384 - height;
  else if (*y < 0)
    *y = 0;
}

// 20 px per non-empty line with the bottom at y 380, so three lines give height 60 at y 320. A
// line keeps its slot by index, so an empty middle line leaves a gap and the third line drops
// below the shorter box.
void prompt_box_open(const char* line1, const char* line2, const char* line3) {
  const char* lines[3] = {line1, line2, line3};
  int height = 0;
  for (const char* l : lines)
    if (l && *l) height += 20;
  prompt_box_height = static_cast<int16_t>(height);
  int col = 0;
  int y = 380 - height;
  data_window_open(&col, &y, 14, height, 1);
  for (int i = 0; i < 3; ++i)
    if (lines[i] && *lines[i]) text_put_centred(1, y + 8 + 20 * i, lines[i], 14, TEXT_MENU, 15);
}

// Uses the height saved at open, so only the latest prompt box can be closed this way.
void prompt_box_close() {
  data_window_close(0, 380 - prompt_box_height, 14, prompt_box_height);
}

}  // namespace vk
