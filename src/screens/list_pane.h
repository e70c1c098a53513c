// The selection of the scrolling lists laid over the main map pane: the arrows move the first
// row by one, the track is dragged, a right click closes; a row comes back to the list's own
// routine. Called once a frame from the list's selection state.
#pragma once
#include <cstdint>

namespace vk {

enum list_pane_result : int {
  LIST_PANE_PENDING = -2,  // nothing to do yet: come back next frame
  LIST_PANE_CLOSED = -1,   // right click: the pane is closed and the map is back
};

struct list_pane_ctl {
  int first = 0;      // first visible row
  int count = 0;      // rows of the list
  int rows = 17;      // visible rows
  bool drag = false;  // the track is being dragged
  int lit = -1;       // the item the last click left lit (relative index), -1 none
};

// The list laid out: the pane opened with `rows` rows of `height` px, first row 0.
void list_pane_start(list_pane_ctl& c, int count, int rows, int height);
// The pane's scroll bar drawn as its list stands.
void list_pane_bar_draw(const list_pane_ctl& c);
// One frame of the selection: the list position of a clicked row below count, or
// LIST_PANE_PENDING / LIST_PANE_CLOSED. `draw` redraws the rows after a move.
int list_pane_select(list_pane_ctl& c, void (*draw)());
// A row of the pane whose box starts at y `top`, `height` px high: cleared to black and drawn
// lit on the work page, ready for its texts.
void list_pane_row_clear(int top, int height);
// The rows of the pane have been drawn again, all unlit: a row the last click lit is no longer
// the highlight (an arrow clicked stays lit).
void list_pane_rows_drawn(list_pane_ctl& c);
// Takes the pane away: the level closed, the map frame and pane drawn again.
void list_pane_close();

// The same for the scrolling list window at (col, y), `width` columns wide: track, one row up,
// ten up, ten down, one down; a right click closes the window.
void list_window_start(list_pane_ctl& c, int count, int col, int y, int width, int rows);
int list_window_select(list_pane_ctl& c, void (*draw)(), int col, int y, int width);

}  // namespace vk
