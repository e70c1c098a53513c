// The dotted pattern line, drawn with the one-pixel sprites of the 16 colours (SPRITE_DOTS +
// colour): bit 7 of the pattern first, one bit a point, from the upper end of the line down.
#pragma once

namespace vk {

// The line over the whole page, and the line cut to the box (left, top)-(right, bottom).
void dash_line(int x1, int y1, int x2, int y2, int pattern, int colour);
void dash_line_clipped(int x1, int y1, int x2, int y2, int left, int top, int right, int bottom,
                       int pattern, int colour);

}  // namespace vk
