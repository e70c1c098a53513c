// The straight hex line that troops and missile salvos follow, one hex at a time.
#include "world/hex.h"

namespace vk {

int hex_line_next(int x0, int y0, int x1, int y1, int* x, int* y) {
  // The hex after the first appearance of (x, y) on the line, the start counting as its first.
  int px = x0, py = y0;
  bool found = false;
  hex_line_walk(x0, y0, x1, y1, [&](int hx, int hy) {
    if (px == *x && py == *y) {
      *x = hx;
      *y = hy;
      found = true;
      return false;
    }
    px = hx;
    py = hy;
    return true;
  });
  return found ? 0 : -1;
}

}  // namespace vk
