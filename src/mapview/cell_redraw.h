// The cells of the tile panes that one changed hex or one step of the drifting clouds really
// changes, drawn alone instead of the whole area the clock's redraws used to ask for. Each entry
// says false when it cannot promise the pixels of the whole area (a marked hex blinks, or the
// forcing switch is set), and the caller then draws the area as it always did.
#pragma once

namespace vk {

// When set, the clock's redraws draw whole areas as they always did (the whole sub window for a
// changed hex, the whole map for the clouds); the tests compare the pages of both ways.
extern bool redraw_whole_areas;

// The cell of a hex in the sub pane's detail window (whole-map scale); true when done, also when
// the hex has no cell there.
bool sub_window_cell_draw(int hx, int hy);
// The cells of an object's old and new hexes in the sub window, as the two calls of
// sub_window_cell_draw would draw them; false, with nothing drawn, when they cannot stand for it.
bool sub_window_move_draw(int old_x, int old_y, int new_x, int new_y);
// After a drift step of the clouds: the cells whose cloud came or went since the last refresh of
// the clouds, on the tile map of the main pane and in the sub window of whole-map scale; true when
// done, false when the panes may show other clouds than those of one step ago.
bool cloud_cells_draw();
// The panes in view were just drawn whole: they show the clouds as they are now, so the next
// drift step can be drawn cell by cell.
void clouds_drawn_note();

}  // namespace vk
