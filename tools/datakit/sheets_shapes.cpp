#include "sheets_shapes.h"

namespace datakit {

namespace {

constexpr uint32_t ON = col(1, 1, 1);
constexpr uint32_t OFF = col(0, 0, 0);  // the canvas's key, for cutting a shape out

// The icon at 32 x 32 on a canvas whose key means "off". An aircraft's icon is its category's
// (1-14: F NF HF A DB TB MB HB R, then the jets JF JI JA JB JR): the single-engined types, the
// twin-engined bombers and reconnaissance types, the four-engined bombers and the jets each get
// their own outline.
void shape32(Canvas& s, int icon) {
  int v = icon % 4;
  const bool twin = icon == 7 || icon == 9, four = icon == 8;
  const bool jet = icon >= 10 && icon < 20;
  if (icon < 20 && !twin && !four && !jet) {  // single-engined
    int wy = 10 + v, span = 13 - (icon >= 4 ? 2 : 0);
    s.rect(16 - span, wy, 2 * span + 1, 5, ON);
    s.ellipse(16, 16, 3, 14, ON);
    s.rect(10, 25, 13, 3, ON);
  } else if (twin || four) {  // bombers
    s.rect(1, 10, 30, 7, ON);
    s.ellipse(16, 16, 4, 15, ON);
    s.rect(8, 25, 17, 4, ON);
    for (int e = 0; e < (twin ? 2 : 4); ++e) s.ellipse(twin ? 8 + 16 * e : 5 + 7 * e, 9, 2, 3, ON);
  } else if (jet) {
    s.triangle(16, 6, 1, 22 - v, 31, 22 - v, ON);
    s.ellipse(16, 16, 3, 15, ON);
    s.triangle(16, 24, 9, 30, 23, 30, ON);
  } else {
    switch (icon) {
      // The ground positions (data/bases.txt): no aircraft category shows these numbers, and
      // the opponents' deployment counts its guns and posts by them, so the pictures follow.
      case 20:  // gun position: an anti-aircraft gun raised on its carriage
        s.thick_line(12, 19, 28, 3, 2, ON), s.rect(5, 17, 15, 7, ON);
        s.disc(9, 26, 4, ON), s.disc(20, 26, 4, ON);
        break;
      case 21:  // observation post: a watchtower
        s.triangle(16, 1, 6, 8, 26, 8, ON), s.rect(9, 8, 14, 7, ON);
        s.thick_line(11, 15, 6, 30, 1, ON), s.thick_line(21, 15, 26, 30, 1, ON);
        s.rect(8, 21, 16, 3, ON);
        break;
      case 22:  // radar: a dish on its mast
        s.ellipse(14, 11, 12, 9, ON), s.ellipse(19, 6, 10, 7, OFF);
        s.thick_line(13, 14, 24, 4, 1, ON), s.thick_line(14, 17, 16, 27, 2, ON);
        s.rect(7, 26, 18, 5, ON);
        break;
      case 23:  // cruise missile: a winged flying bomb on its launch ramp
        s.ellipse(17, 15, 13, 4, ON), s.rect(3, 7, 13, 4, ON), s.rect(12, 10, 2, 3, ON);
        s.triangle(4, 15, 4, 6, 10, 13, ON), s.rect(13, 18, 8, 3, ON);
        s.thick_line(1, 30, 30, 23, 1, ON);
        break;
      case 24:  // missile site: a rocket on its launch pad
        s.rect(13, 6, 6, 18, ON), s.triangle(13, 6, 19, 6, 16, 0, ON);
        s.triangle(13, 16, 13, 24, 7, 24, ON), s.triangle(19, 16, 19, 24, 25, 24, ON);
        s.rect(3, 24, 26, 4, ON), s.rect(5, 27, 4, 4, ON), s.rect(23, 27, 4, 4, ON);
        break;
      case 25:
        s.ellipse(16, 11, 12, 6, ON), s.rect(14, 11, 4, 16, ON), s.rect(8, 26, 16, 4, ON);
        break;
      case 26: s.disc(16, 20, 8, ON), s.thick_line(16, 20, 27, 4, 2, ON); break;  // gun
      case 27: s.rect(6, 8, 20, 20, ON), s.rect(3, 5, 7, 7, ON), s.rect(22, 5, 7, 7, ON); break;
      case 28:
        s.rect(3, 14, 26, 15, ON), s.triangle(3, 14, 12, 14, 12, 6, ON),
            s.triangle(12, 14, 21, 14, 21, 6, ON), s.rect(23, 3, 4, 12, ON);
        break;
      case 29: s.rect(7, 15, 18, 14, ON), s.triangle(4, 16, 28, 16, 16, 4, ON); break;
      case 30: s.triangle(16, 2, 6, 28, 26, 28, ON), s.triangle(2, 11, 30, 11, 16, 22, ON); break;
      case 31:
        s.rect(14, 4, 4, 22, ON), s.rect(8, 8, 16, 3, ON), s.ellipse(16, 24, 11, 5, ON);
        break;
      case 32:
      case 33:
      case 34:
      case 35:  // ships
        s.ellipse(16, 18, 15, 5 + (icon == 35 ? 2 : 0), ON);
        s.rect(11, 9, 8 + (icon - 32) * 2, 6, ON);
        if (icon == 35) s.rect(2, 11, 28, 3, ON);  // carrier deck
        break;
      case 36:
        s.rect(4, 14, 24, 10, ON), s.rect(10, 9, 12, 6, ON), s.rect(20, 10, 11, 3, ON);
        break;
      case 37:
        s.rect(3, 12, 18, 12, ON), s.rect(21, 16, 8, 8, ON), s.disc(8, 26, 3, ON),
            s.disc(24, 26, 3, ON);
        break;
      case 38:
        s.ellipse(14, 18, 8, 6, ON), s.rect(20, 16, 11, 3, ON), s.rect(2, 9, 26, 2, ON),
            s.rect(13, 10, 3, 4, ON);
        break;
      case 39: s.disc(16, 13, 10, ON), s.rect(13, 23, 6, 6, ON); break;
      case 40:
      case 41:
      case 42:
      case 43:  // missiles
        s.rect(13, 5, 6, 22, ON);
        s.triangle(13, 5, 19, 5, 16, 0, ON);
        s.triangle(13, 20, 13, 29, 7 - (icon - 40), 29, ON);
        s.triangle(19, 20, 19, 29, 25 + (icon - 40), 29, ON);
        break;
      case 44:  // a radar contact
        s.thick_line(9, 9, 16, 4, 2, ON), s.thick_line(16, 4, 23, 9, 2, ON);
        s.thick_line(23, 9, 16, 17, 2, ON), s.thick_line(16, 17, 16, 21, 2, ON),
            s.disc(16, 27, 3, ON);
        break;
      case 45: s.disc(11, 16, 9, ON), s.disc(21, 16, 9, ON); break;  // troops of two sides
      case 46: s.rect(6, 3, 3, 27, ON), s.rect(9, 4, 18, 12, ON); break;
      default: s.triangle(16, 1, 5, 30, 27, 30, ON), s.triangle(1, 10, 31, 10, 16, 24, ON); break;
    }
  }
}

}  // namespace

void stencil_icon(Canvas& c, int x, int y, int w, int h, int icon) {
  Canvas s(32, 32, OFF);
  shape32(s, icon);
  // Each target pixel takes the covered share of the 32 x 32 picture.
  auto on = [&](int i, int j) {
    if (i < 0 || j < 0 || i >= w || j >= h) return false;
    int x0 = i * 32 / w, x1 = (i + 1) * 32 / w, y0 = j * 32 / h, y1 = (j + 1) * 32 / h;
    int n = 0, t = 0;
    for (int b = y0; b < y1; ++b)
      for (int a = x0; a < x1; ++a) ++t, n += s.get(a, b) == ON;
    return n * 100 >= t * (w <= 8 ? 34 : 45);
  };
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      if (on(i, j))
        c.ink(x + i, y + j);
      else if (on(i - 1, j) || on(i + 1, j) || on(i, j - 1) || on(i, j + 1))
        c.set(x + i, y + j, col(10, 10, 10));
    }
}

}  // namespace datakit
