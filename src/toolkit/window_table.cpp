// The window table's rectangles and levels, and the hit test over the top level.
#include "toolkit/window_table.h"

#include <cstring>

#include "engine/app_state.h"
#include "engine/draw.h"
#include "engine/gamelib.h"

namespace vk {

window_rect_rec window_table[WINDOW_ENTRIES];
int16_t window_base = 0;
int16_t menu_mouse_x = 0, menu_mouse_y = 0;
int16_t menu_highlight = -1;

namespace {

bool entry_ok(int entry) {
  return entry >= 0 && entry < WINDOW_ENTRIES;
}

// x1 without the hit-only flag.
int left_edge(const window_rect_rec& r) {
  return r.x1 >= RECT_NO_HILITE ? r.x1 - RECT_NO_HILITE : r.x1;
}

}  // namespace

void window_rects_clear(int from) {
  if (from < 0) from = 0;
  for (int i = from; i < WINDOW_ENTRIES; ++i) window_table[i].x1 = RECT_END;
}

void window_level_push() {
  int i = window_base;
  while (i < WINDOW_ENTRIES && window_table[i].x1 != RECT_END) ++i;
  if (i < WINDOW_ENTRIES) window_base = static_cast<int16_t>(i + 1);
  for (int e = window_base; e < WINDOW_ENTRIES; ++e) {
    window_table[e].x1 = RECT_END;
    item_table[e].lit = 0;
    item_table[e].type = ITEM_NONE;
  }
}

void window_level_pop() {
  int i = window_base - 1;
  if (i <= 0) {
    window_base = 0;
    return;
  }
  // Over the terminator of the level below, then down to the one below that.
  while (i > 0 && window_table[i].x1 == RECT_END) --i;
  while (i > 0 && window_table[i].x1 != RECT_END) --i;
  window_base = static_cast<int16_t>(i > 0 ? i + 1 : 0);
}

void window_rect_set(int entry, int x1, int y1, int x2, int y2) {
  if (!entry_ok(entry)) {
    // The screen goes on with fewer hot rectangles; the developer sees why on the console.
    beep(1);
    terminal_line("ウインドウテーブルオーバー");
    return;
  }
  window_rect_rec& r = window_table[entry];
  r.x1 = static_cast<int16_t>(x1);
  r.y1 = static_cast<int16_t>(y1);
  r.x2 = static_cast<int16_t>(x2);
  r.y2 = static_cast<int16_t>(y2);
}

int16_t window_rect_find(int x, int y) {
  for (int i = window_base; i < WINDOW_ENTRIES; ++i) {
    const window_rect_rec& r = window_table[i];
    if (r.x1 == RECT_END) return -1;
    if (left_edge(r) <= x && x <= r.x2 && r.y1 <= y && y <= r.y2)
      return static_cast<int16_t>(i - window_base);
  }
  return -1;
}

void window_rect_pos_get(int entry, int* x, int* y) {
  int px = 0, py = 0;
  if (entry_ok(entry) && window_table[entry].x1 != RECT_END) {
    px = left_edge(window_table[entry]);
    py = window_table[entry].y1;
  }
  if (x) *x = px;
  if (y) *y = py;
}

void window_rect_box(int entry, int colour, int) {
  if (!entry_ok(entry) || window_table[entry].x1 == RECT_END) return;
  const window_rect_rec& r = window_table[entry];
  box_fill_xy(left_edge(r), r.y1, r.x2, r.y2, colour);
}

void item_box(int index, int colour) {
  if (index < 0) return;
  window_rect_box(window_base + index, colour, 0);
}

void window_table_state_clear() {
  window_rects_clear(0);
  window_base = 0;
  for (item_rec& it : item_table) {
    it = item_rec{};
    for (int16_t& l : it.labels) l = -1;
  }
  std::memset(item_label_table, 0, sizeof(item_label_table));
  item_label_next = 0;
  item_keep_labels = 0;
  menu_mouse_x = menu_mouse_y = 0;
  menu_highlight = -1;
  last_text[0] = 0;
  last_text_col = last_text_y = last_text_flags = last_text_colour = 0;
  text_line[0] = 0;
  text_line_col = 0;
  text_log_reset();
  for (int16_t& m : text_log_marks) m = 0;
}

namespace {
// Free entries and free label links from the start, before any screen has cleared them.
[[maybe_unused]] const bool table_ready = (window_table_state_clear(), true);
}  // namespace

}  // namespace vk
