// The shared selection of the list panes over the main map.
#include "screens/list_pane.h"
#include "mapview/map_bars.h"

#include "engine/gamelib.h"
#include "engine/step.h"
#include "mapview/map_view.h"
#include "toolkit/popup.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"

namespace vk {

namespace {

// Selection for the list panes and the list window. A start call fills a list_pane_ctl and opens
// the frame, and the owner then calls a select routine once a frame. Each select call either
// finishes a pending track drag or waits on window_menu. Arrows move the first row and call the
// owner's draw, a track click arms drag for the next call, a row click returns its list position,
// and a negative result closes. Item numbers count from window_base, with the pane's rows starting
// at LIST_PANE_ROWS.
constexpr int ITEM_UP = FRAME_BAR_BACK, ITEM_DOWN = FRAME_BAR_ON, ITEM_TRACK = FRAME_BAR_TRACK;
constexpr int ITEM_ROW = LIST_PANE_ROWS;

}  // namespace

// Always starts at the top. list_window_start instead keeps the first row from the last opening.
void list_pane_start(list_pane_ctl& c, int count, int rows, int height) {
  c.first = 0;
  c.count = count;
  c.rows = rows;
  c.drag = false;
  c.lit = -1;
  list_pane_open(rows, height);
}

void list_pane_bar_draw(const list_pane_ctl& c) {
  scroll_bar_v_draw(c.first, c.count, c.rows, window_base + ITEM_TRACK);
}

void list_pane_rows_drawn(list_pane_ctl& c) {
  // A redraw only unlights row items, so a lit arrow below ITEM_ROW keeps its number.
  if (c.lit >= ITEM_ROW) c.lit = -1;
}

int list_pane_select(list_pane_ctl& c, void (*draw)()) {
  if (c.drag) {
    step_push();
    const int16_t p = view_area_yroll(c.first, c.count, c.rows, window_base + ITEM_TRACK);
    if (!step_pop()) return LIST_PANE_PENDING;
    c.drag = false;
    if (p >= 0 && p != c.first) {
      c.first = p;
      draw();
    }
    return LIST_PANE_PENDING;
  }
  step_push();
  const int16_t r = window_menu(c.lit);
  if (!step_pop()) return LIST_PANE_PENDING;
  // The item clicked keeps its lit look until something draws it again.
  c.lit = r;
  if (r < 0) {
    list_pane_close();
    return LIST_PANE_CLOSED;
  }
  if (r == ITEM_UP || r == ITEM_DOWN) {
    // first stays in 0..count-rows. With 20 rows shown 17 at a time it stops at 3, and a list
    // shorter than the pane never moves down.
    if (r == ITEM_UP && c.first > 0) --c.first;
    if (r == ITEM_DOWN && c.first < c.count - c.rows) ++c.first;
    draw();
  } else if (r == ITEM_TRACK) {
    c.drag = true;
  } else if (r >= ITEM_ROW && r < ITEM_ROW + c.rows && c.first + r - ITEM_ROW < c.count) {
    return c.first + r - ITEM_ROW;
  }
  return LIST_PANE_PENDING;
}

void list_window_start(list_pane_ctl& c, int count, int col, int y, int width, int rows) {
  c.count = count;
  c.rows = rows;
  c.drag = false;
  c.lit = -1;
  // The first row is kept while it still fits, so the window reopens where it was scrolled.
  if (c.first >= count) c.first = 0;
  spare_list_open(col, y, width, rows);
}

int list_window_select(list_pane_ctl& c, void (*draw)(), int col, int y, int width) {
  enum : int { W_TRACK = 0, W_UP = 1, W_UP10 = 2, W_DOWN10 = 3, W_DOWN = 4, W_ROW = 5 };
  int first = c.first;
  if (c.drag) {
    step_push();
    const int16_t p = view_area_yroll(c.first, c.count, c.rows, window_base + W_TRACK);
    if (!step_pop()) return LIST_PANE_PENDING;
    c.drag = false;
    if (p >= 0) first = p;
  } else {
    step_push();
    const int16_t r = window_menu(c.lit);
    if (!step_pop()) return LIST_PANE_PENDING;
    c.lit = r;
    if (r < 0) {
      spare_list_close(col, y, width, c.rows);
      return LIST_PANE_CLOSED;
    }
    if (r == W_TRACK) {
      c.drag = true;
    } else if (r < W_ROW) {
      // W_UP, W_UP10, W_DOWN10 and W_DOWN move by -1, -10, +10 and +1.
      first += r == W_UP ? -1 : r == W_UP10 ? -10 : r == W_DOWN10 ? 10 : 1;
    } else if (c.first + r - W_ROW < c.count) {
      return c.first + r - W_ROW;
    }
  }
  // The upper bound is applied first so that a list shorter than the window ends at 0. For
  // example, count 5 with 17 rows gives -12, which then becomes 0.
  if (first > c.count - c.rows) first = c.count - c.rows;
  if (first < 0) first = 0;
  if (first != c.first) {
    c.first = first;
    draw();
    // The redraw left every row unlit, so the lit row is forgotten.
    if (c.lit >= W_ROW) c.lit = -1;
  }
  return LIST_PANE_PENDING;
}

void list_pane_close() {
  window_level_pop();
  map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR | FRAME_OUTLINES, window_base);
  map_pane_redraw();
}

void list_pane_row_clear(int top, int height) {
  // Fills black from x 145 to 630, two pixels inside the row's box, then inverts it so the row
  // shows lit.
  box_fill_xy(145, top + 2, 630, top + height - 2, 0);
  box_last_invert();
}

}  // namespace vk
