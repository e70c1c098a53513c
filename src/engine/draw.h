// Lines, boxes and pixels in the 16 colours, drawn in software on the surfaces. The dotted
// pattern line is drawn with one-pixel sprites: engine/dash_line.h.
#pragma once
#include <cstdint>

#include "engine/surface.h"

namespace vk {

// The 16 colours every screen uses by index (pixel values 0x00RRGGBB).
constexpr uint32_t BASE_COLOR_VALUES[16] = {
    rgb(0, 0, 0),       rgb(0, 0, 179),   rgb(179, 0, 0),   rgb(238, 238, 238),
    rgb(0, 179, 0),     rgb(0, 179, 179), rgb(179, 179, 0), rgb(170, 170, 170),
    rgb(102, 102, 102), rgb(0, 0, 255),   rgb(255, 0, 0),   rgb(255, 0, 255),
    rgb(0, 255, 0),     rgb(0, 255, 255), rgb(255, 255, 0), rgb(255, 255, 255)};

extern uint32_t base_colors[16];
extern uint32_t pen_colors[16];
extern uint32_t text_colors[16];
extern int held_dc;  // 1 while a drawing context is taken from draw_target

// Pen styles of surface_line_styled.
enum PenStyle { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2 };

void color_tables_init();
void pens_create();
void pens_delete();
void fonts_delete();
void surface_dc_release(Surface* s);
void dc_release();
// Every primitive cuts to the surface and returns an error code (DDERR_GENERIC for no surface).
// Colour indices are masked to 0-15.
int surface_line(Surface* s, int x1, int y1, int x2, int y2, int colour);  // end point not drawn
int surface_line_styled(Surface* s, int x1, int y1, int x2, int y2, int colour, int style);
int surface_box_fill(Surface* s, int x1, int y1, int x2, int y2,
                     int colour);  // right, bottom excl.
int surface_pixels(Surface* s, int x, int y, const uint8_t* data, int width, int height);

}  // namespace vk
