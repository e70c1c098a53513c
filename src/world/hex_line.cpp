// The straight hex line that troops and missile salvos follow. Columns are counted in half
// hexes (X = 2x + (y & 1)) so that the shifted odd rows fall on whole numbers.
#include "world/hex.h"

namespace vk {

namespace {

int sign(int v) {
  return (v > 0) - (v < 0);
}

// Follows the produced hexes and picks the one after the current hex.
struct LineWalk {
  int e, b;    // the last distinct hex (column, row)
  int cx, cy;  // the current hex whose successor is wanted
  int ax, ay;  // the answer
  bool found = false;

  bool produce(int c, int w) {
    if (c != e || w != b) {
      if (e == cx && b == cy) {
        ax = c;
        ay = w;
        found = true;
        return true;
      }
      e = c;
    }
    b = w;
    return false;
  }
};

}  // namespace

int hex_line_next(int x0, int y0, int x1, int y1, int* x, int* y) {
  const int F = 2 * x1 + (y1 & 1), G = 2 * x0 + (y0 & 1);
  const int h = sign(F - G), L = F - G < 0 ? G - F : F - G;
  const int m = sign(y1 - y0), T = y1 - y0 < 0 ? y0 - y1 : y1 - y0;
  const int u = L - 1;
  const bool right = h == 1;
  LineWalk k{x0, y0, *x, *y, 0, 0};

  if (2 * T < L) {  // flat
    int end = F + (right ? 0 : 1);
    int err = u / 2;
    int A = 2 * y0 + (m == 1 ? 0 : 1);
    int g = G + (right ? 1 : 0);
    for (;;) {
      int D = 2 * T + err + 1;
      err = D < u ? D : D - u;
      if (g == end) break;
      g += h;
      if (D >= u) A += m;
      if (k.produce((g - ((A / 2) & 1)) / 2, A / 2)) break;
    }
  } else if (T < L) {  // medium
    int end = F + (right ? 1 : 0);
    int g = G + (right ? 0 : 1);
    int v = L / 2 + 1;
    while (g != end) {
      g += h;
      v += T - 1;
      int w = v < L ? k.b : k.b + m;
      if (k.produce((g - (w & 1)) / 2, w)) break;
      if (v >= L) v -= L;
    }
  } else {  // steep
    int w = 2 * x0 + (right ? 1 : 0) + (((y0 & 1) || h == 0) ? 1 : 0);
    int a = T / 2;
    for (;;) {
      int D = L + a - (L > 0 ? 1 : 0);
      a = D < T ? D : D - T;
      if (k.b == y1) break;
      if (D >= T) w += h;
      int next = k.b + m;
      if (k.produce((w - (next & 1)) / 2, next)) break;
    }
  }
  if (!k.found) return -1;
  *x = k.ax;
  *y = k.ay;
  return 0;
}

}  // namespace vk
