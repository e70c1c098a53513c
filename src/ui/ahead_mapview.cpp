// Minimal stand-ins for the window table, the scroll bars, the framed buttons and the overview
// picture, until their owners' files come.
#include "engine/gamelib.h"
#include "ui/panel.h"
#include "ui/widgets.h"
#include "ui/window_table.h"

namespace vk {

// Each entry is one hot rectangle. An x1 of RECT_END marks the entry as unused, and x1 may carry
// the RECT_NO_HILITE bit added on top of the coordinate.
window_rect_rec window_table[WINDOW_TABLE_SIZE];

// Sets x1 to RECT_END from `from` to the end of the table. A negative `from` clears the whole
// table, and a `from` at or past WINDOW_TABLE_SIZE clears nothing.
void window_rects_clear(int from) {
  for (int i = from < 0 ? 0 : from; i < WINDOW_TABLE_SIZE; ++i) window_table[i].x1 = RECT_END;
}

// An entry outside 0 to WINDOW_TABLE_SIZE - 1 is ignored. The coordinates are narrowed to int16_t,
// so x1 keeps any RECT_NO_HILITE bit the caller added.
void window_rect_set(int entry, int x1, int y1, int x2, int y2) {
  if (entry < 0 || entry >= WINDOW_TABLE_SIZE) return;
  window_table[entry] = window_rect_rec{static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                                        static_cast<int16_t>(x2), static_cast<int16_t>(y2)};
}

void item_set_sprite(int, int, int, int, int) {}
void item_set_swap(int) {}

namespace {
// Clears the track with colour 0, then fills the thumb with colour 14 in proportion to the visible
// share. For example, pos 10, total 40, visible 20 on a track 280 high gives a thumb from y1 + 70
// to y1 + 210. A pos of -1, a total below 1, or an unused entry draws nothing.
void bar_draw(int pos, int total, int visible, int entry, bool vertical) {
  if (pos == -1 || total < 1 || entry < 0 || entry >= WINDOW_TABLE_SIZE) return;
  const window_rect_rec& r = window_table[entry];
  if (r.x1 == RECT_END) return;
  // The highlight bit is stripped, so the fill starts at the real left edge.
  int x1 = r.x1 & ~RECT_NO_HILITE;
  // Near the end of the list the thumb covers only the items left, so it never runs past the
  // track.
  int extent = total - pos < visible ? total - pos : visible;
  box_fill_xy(x1, r.y1, r.x2, r.y2, 0);
  if (vertical) {
    int h = r.y2 - r.y1;
    box_fill_xy(x1, r.y1 + pos * h / total, r.x2, r.y1 + h * (pos + extent) / total, 14);
  } else {
    int w = r.x2 - x1;
    box_fill_xy(x1 + pos * w / total, r.y1, x1 + w * (pos + extent) / total, r.y2, 14);
  }
}
}  // namespace

void scroll_bar_v_draw(int pos, int total, int visible, int entry) {
  bar_draw(pos, total, visible, entry, true);
}
void scroll_bar_h_draw(int pos, int total, int visible, int entry) {
  bar_draw(pos, total, visible, entry, false);
}

// Registers the area two pixels inside the drawn outline, so a click on the outline itself falls
// outside the entry.
void button_frame_set(int entry, int x1, int y1, int x2, int y2) {
  rect_draw(x1 & ~RECT_NO_HILITE, y1, x2, y2, 15);
  window_rect_set(entry, x1 + 2, y1 + 2, x2 - 2, y2 - 2);
}

void map_overview_draw(int, int, const uint8_t*) {}

}  // namespace vk
