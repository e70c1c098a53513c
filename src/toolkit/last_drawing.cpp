// The registry of the last text drawn, which lets a screen draw a thing once and then make it an
// item or a label or prepare its highlighted look; the row gatherer and the text log.
#include <cstring>

#include "engine/gamelib.h"
#include "engine/pages.h"
#include "engine/sprite.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"

namespace vk {

char last_text[LAST_TEXT_LEN];
int16_t last_text_col = 0, last_text_y = 0, last_text_flags = 0, last_text_colour = 0;
char text_line[LAST_TEXT_LEN];
int16_t text_line_col = 0;
int16_t text_log_on = 0, text_log_count = 0;
int16_t text_log_marks[TEXT_LOG_MARKS];

void text_last_item_set(int index, int box_colour) {
  item_set_text(index, last_text, last_text_col, last_text_y, last_text_colour & 15, box_colour);
}

void text_last_item_set_keep(int index, int box_colour) {
  item_keep_labels = 1;
  text_last_item_set(index, box_colour);
}

void text_last_label_add(int index) {
  item_label_text_add(index, last_text, last_text_col, last_text_y, last_text_colour & 15,
                      last_text_flags);
}

// Drawn like any other text, so the inverted copy becomes the last text (and its fill the last
// box); screens make their items before they prepare the highlighted look.
void text_last_invert() {
  draw_page_work(1);
  text_put(last_text_col, last_text_y, last_text, last_text_flags & 0xFF,
           (last_text_colour & 15) ^ 15);
  draw_page_work(0);
}

void box_last_invert() {
  draw_page_work(1);
  box_refill_inverse();
  draw_page_work(0);
}

void text8_last_invert() {
  draw_page_work(1);
  text8_redraw_inverse();
  draw_page_work(0);
}

void text_line_start(const char* text) {
  std::strncpy(text_line, text ? text : "", LAST_TEXT_LEN - 1);
  text_line[LAST_TEXT_LEN - 1] = 0;
  text_line_col = last_text_col;
}

void text_line_add(const char* text) {
  if (last_text_col <= text_line_col) return;
  int at = last_text_col - text_line_col;
  if (at > LAST_TEXT_LEN - 1) at = LAST_TEXT_LEN - 1;
  // Up to the new piece's column: the line as it is, then spaces.
  bool ended = false;
  for (int i = 0; i < at; ++i) {
    if (text_line[i] == 0) ended = true;
    if (ended) text_line[i] = ' ';
  }
  int i = at;
  for (const char* s = text ? text : ""; *s && i < LAST_TEXT_LEN - 1; ++s) text_line[i++] = *s;
  text_line[i] = 0;
}

void text_log_reset() {
  text_log_count = 0;
  text_log_on = 0;
}

void text_log_mark(int n) {
  if (n >= 0 && n < TEXT_LOG_MARKS) text_log_marks[n] = text_log_count;
}

void text_log_put(int col, int y, const char* text, int flags, int colour) {
  // The log lives in the label ring, so it stops at the ring's end.
  if (!text_log_on || text_log_count < 0 || text_log_count >= LABEL_COUNT) return;
  item_label_rec& l = item_label_table[text_log_count];
  l.col = static_cast<int16_t>(col);
  l.y = static_cast<int16_t>(y);
  l.colour = static_cast<int16_t>(colour);
  l.flags = static_cast<int16_t>(flags);
  std::strncpy(l.text, text ? text : "", LABEL_TEXT_LEN - 1);
  l.text[LABEL_TEXT_LEN - 1] = 0;
  ++text_log_count;
}

}  // namespace vk
