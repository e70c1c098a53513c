#include "engine/gamelib.h"

#include "engine/draw.h"
#include "engine/video.h"

namespace vk {

void box_fill(int column, int y, int width, int height, int colour) {
  surface_box_fill(draw_target, column * 8, y, (column + width) * 8, y + height, colour & 15);
}

void composite_rect(int x1, int y1, int x2, int y2, int colour) {
  Surface* s = composite_surface;
  surface_line(s, x1, y1, x2, y1, colour);
  surface_line(s, x2, y1, x2, y2, colour);
  surface_line(s, x1, y1, x1, y2, colour);
  // The end point of a line is not drawn, so the bottom line runs one further to close it.
  surface_line(s, x1, y2, x2 + 1, y2, colour);
}

}  // namespace vk
