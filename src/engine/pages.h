// The two screen pages: which one is shown (copied into each frame) and which one is drawn on,
// the copies between them, and the off-screen work page drawn on in their place.
#pragma once

#include "engine/surface.h"

namespace vk {

extern int page_shown_no;           // the page number last given to page_select for showing
extern int page_drawn_no;           // the page number last given to page_select for drawing
extern Surface* draw_target_saved;  // the drawing page while draw_page_work has the work page

// Composes the frame from the pages as they are now, then shows page `show` and draws on page
// `draw` (0 or 1; -1 leaves that one as it is).
void page_select(int show, int draw);
void page_select_call(int show, int draw);
void draw_page_set(int page);  // draw on page 0 or 1
void show_page_set(int page);  // show page 0 or 1
void pages_set(int page);      // show and draw on the one page
void pages_reset();            // show and draw on page 0
// The whole of page 0 to page 1 (direction 0) or page 1 to page 0 (direction 1).
void page_copy(int direction);
// Draws on the work page (flag non-zero) or page 0: the two halves of the staff roll's strip.
void draw_page_scroll(int to_work);
// Non-zero: remembers the drawing page and draws on the work page; 0: back to the remembered
// page.
void draw_page_work(int on);
// Exchanges the rectangle (x1, y1)-(x2, y2), right and bottom exclusive, between the drawing
// page and the work page, each at the same place.
void work_rect_swap(int x1, int y1, int x2, int y2);

}  // namespace vk
