// Sheets of the interface: the cursor, tags, marks and items, window pieces, frame pieces and
// buttons, the 16 colour squares, the 8 x 8 font with the small digits, and the blink marks.
#include <cmath>
#include <string>

#include "engine/draw.h"
#include "engine/screen_numbers.h"
#include "platform/font.h"
#include "sheets_canvas.h"

namespace datakit {

namespace {

const uint32_t BLACK = col(8, 8, 8);
const uint32_t LIGHT = col(238, 238, 238);
const uint32_t DARK = col(90, 90, 96);

void draw_cursor(Canvas& c) {
  // An arrow: black outline, white inside (the sheet's key is the hole grey).
  static const char* rows[16] = {"X          ", "XX         ", "XWX        ", "XWWX       ",
                                 "XWWWX      ", "XWWWWX     ", "XWWWWWX    ", "XWWWWWWX   ",
                                 "XWWWWWWWX  ", "XWWWWWWWWX ", "XWWWWWXXXXX", "XWWXWWX    ",
                                 "XWX XWWX   ", "XX  XWWX   ", "X    XWWX  ", "     XXX   "};
  for (int j = 0; j < 16; ++j)
    for (int i = 0; i < 11; ++i) {
      if (rows[j][i] == 'X') c.set(i, j, BLACK);
      if (rows[j][i] == 'W') c.set(i, j, col(252, 252, 252));
    }
}

// The tabs of the results pages, drawn at y 1 over the dark strip of the page backgrounds:
// the current tab (tall, the colour of the page's paper, open at the bottom), a tab right of
// it and a tab left of it (shorter, greyer). The label is written on them in black.
void draw_tags(Canvas& c) {
  const uint32_t strip_top = col(70, 76, 90), strip_bottom = col(140, 146, 156);
  const uint32_t faces[3] = {col(246, 242, 230), col(204, 200, 188), col(184, 180, 170)};
  for (int k = 0; k < 3; ++k) {
    const vk::sprite_cell tab = cell_of(vk::SPRITE_PAGE_TABS + k);
    const int x = tab.x, y = tab.y;
    for (int j = 0; j < tab.height; ++j)
      c.rect(x, y + j, tab.width, 1, mix(strip_top, strip_bottom, (j + 1) * 100 / 46));
    const int top = k == 0 ? 6 : 12, bottom = k == 0 ? 47 : 39;
    const uint32_t edge = col(60, 56, 50);
    for (int j = top; j < bottom; ++j) {
      const int inset = j - top < 4 ? 4 - (j - top) : 0;  // rounded upper corners
      c.rect(x + 2 + inset, y + j, 68 - 2 * inset, 1, faces[k]);
      c.set(x + 2 + inset, y + j, edge);
      c.set(x + 69 - inset, y + j, edge);
    }
    c.rect(x + 6, y + top, 60, 1, edge);
    c.rect(x + 6, y + top + 1, 60, 1, col(255, 255, 250));  // light on the upper edge
    if (k != 0) c.rect(x + 2, y + bottom - 1, 68, 1, edge);
  }
}

void arrow(Canvas& c, int x, int y, int w, int h, int dir, uint32_t colour) {
  int cx = x + w / 2, cy = y + h / 2;
  switch (dir) {
    case 0: c.triangle(cx, cy - 3, cx - 4, cy + 2, cx + 4, cy + 2, colour); break;
    case 1: c.triangle(cx, cy + 3, cx - 4, cy - 2, cx + 4, cy - 2, colour); break;
    case 2: c.triangle(cx - 3, cy, cx + 2, cy - 4, cx + 2, cy + 4, colour); break;
    default: c.triangle(cx + 3, cy, cx - 2, cy - 4, cx - 2, cy + 4, colour); break;
  }
}

// A full-width character of the game's font (Shift-JIS code) at (x, y).
void glyph16(Canvas& c, int x, int y, uint16_t code, uint32_t colour) {
  const vk::platform::Glyph* g = vk::platform::font_glyph(code);
  if (!g) return;
  for (int j = 0; j < 16; ++j)
    for (int i = 0; i < g->width; ++i)
      if (g->rows[j] & (0x8000 >> i)) c.set(x + i, y + j, colour);
}

void ring(Canvas& c, int cx, int cy, int r, uint32_t colour) {
  for (int a = 0; a < 64; ++a) {
    const double t = a * 6.2831853 / 64;
    c.set(cx + static_cast<int>(std::lround(r * std::cos(t))),
          cy + static_cast<int>(std::lround(r * std::sin(t))), colour);
  }
}

// The five toolbar buttons (24 x 17): what each switches, raised when its view is off and
// pressed with a warm face when it is on; the lit form (under the mouse) has a light face and a
// yellow rim.
void tool_button(Canvas& c, int x, int y, vk::toolbar_button tool, bool on, bool lit) {
  const uint32_t face = lit ? col(236, 240, 250) : on ? col(226, 196, 120) : col(184, 186, 196);
  c.bevel(x, y, 24, 17, face, on);
  if (lit) c.frame(x, y, 24, 17, col(250, 210, 30));
  const int o = on ? 1 : 0, cx = x + 12 + o, cy = y + 8 + o;
  const uint32_t ink = col(20, 24, 40), blue = col(20, 60, 190), red = col(190, 30, 30);
  switch (tool) {
    case vk::TOOL_LINE_MAP:  // hex outlines with a road through them
      hex_outline(c, cx - 8, cy - 6, 16, 13, ink);
      c.line(cx - 4, cy + 2, cx - 1, cy - 2, red), c.line(cx - 1, cy - 2, cx + 2, cy + 2, red);
      c.line(cx - 8, cy, cx + 7, cy, blue);
      break;
    case vk::TOOL_SCALE:  // a magnifier: zoom in on the whole map, out of the detail
      ring(c, cx - 2, cy - 1, 4, ink);
      c.thick_line(cx + 1, cy + 2, cx + 5, cy + 6, 0, ink);
      c.line(cx + 2, cy + 2, cx + 6, cy + 6, ink);
      c.line(cx - 4, cy - 1, cx, cy - 1, ink);
      if (!on) c.line(cx - 2, cy - 3, cx - 2, cy + 1, ink);
      break;
    case vk::TOOL_RADAR_RINGS:  // an aerial sending rings
      ring(c, cx, cy, 3, col(20, 130, 40));
      ring(c, cx, cy, 6, col(20, 130, 40));
      c.rect(cx - 1, cy - 1, 2, 2, ink);
      break;
    case vk::TOOL_SIGHT_RINGS:  // an eye in a ring
      ring(c, cx, cy, 6, red);
      c.line(cx - 5, cy, cx - 2, cy - 2, ink), c.line(cx - 2, cy - 2, cx + 2, cy - 2, ink);
      c.line(cx + 2, cy - 2, cx + 5, cy, ink), c.line(cx - 5, cy, cx - 2, cy + 2, ink);
      c.line(cx - 2, cy + 2, cx + 2, cy + 2, ink), c.line(cx + 2, cy + 2, cx + 5, cy, ink);
      c.rect(cx - 1, cy - 1, 2, 3, blue);
      break;
    case vk::TOOL_ALL_PLANS:  // three dotted courses with their arrows
      for (int k = 0; k < 3; ++k) {
        const int ly = cy - 5 + 5 * k, lx = cx - 8 + 2 * k;
        for (int i = 0; i < 11; i += 2) c.set(lx + i, ly + (i * (1 - k)) / 5, k == 1 ? red : blue);
        const int ex = lx + 12, ey = ly + (12 * (1 - k)) / 5;
        c.triangle(ex + 2, ey, ex - 1, ey - 2, ex - 1, ey + 2, k == 1 ? red : blue);
      }
      break;
    case vk::TOOL_BUTTONS: break;
  }
}

// A drop tank (24 x 12) as the troop panel shows the load: none fitted (the empty pylons),
// fitted and empty (an outline), or holding fuel (filled).
void drop_tank(Canvas& c, int x, int y, int state) {
  const uint32_t pylon = col(170, 170, 176), rim = col(236, 236, 236);
  c.rect(x + 9, y + 1, 1, 3, pylon), c.rect(x + 14, y + 1, 1, 3, pylon);
  if (state == 0) {
    for (int i = 3; i < 21; i += 3) c.set(x + i, y + 7, col(120, 124, 136));
    return;
  }
  const uint32_t fill = state == 2 ? col(240, 170, 40) : col(30, 34, 60);
  c.ellipse(x + 12, y + 7, 9, 3, rim);
  c.ellipse(x + 12, y + 7, 8, 2, fill);
  c.triangle(x + 2, y + 7, x, y + 4, x, y + 10, rim);  // the fins
  if (state == 2) c.rect(x + 6, y + 6, 9, 1, col(255, 230, 140));
}

void draw_markitem(Canvas& c) {
  // The title bar of the command words: 「コマンド」.
  const vk::sprite_cell bar = cell_of(vk::SPRITE_COMMAND_TITLE);
  c.bevel(bar.x, bar.y, bar.width, bar.height, col(40, 60, 140), false);
  const uint16_t title[4] = {0x8352, 0x837D, 0x8393, 0x8368};
  for (int k = 0; k < 4; ++k) glyph16(c, bar.x + 12 + 16 * k, bar.y + 1, title[k], LIGHT);
  // The toolbar buttons off and on, and their lit forms.
  for (int k = 0; k < vk::TOOL_BUTTONS; ++k)
    for (int on = 0; on < 2; ++on) {
      const auto tool = static_cast<vk::toolbar_button>(k);
      const vk::sprite_cell b = cell_of(vk::SPRITE_TOOLS + 2 * k + on),
                            lit = cell_of(vk::SPRITE_TOOLS_LIT + 2 * k + on);
      tool_button(c, b.x, b.y, tool, on, false);
      tool_button(c, lit.x, lit.y, tool, on, true);
    }
  // The emblems of nations 1-6 (SPRITE_EMBLEMS + nation), then two spare plates.
  for (int k = 0; k < 8; ++k) {
    const vk::sprite_cell e = cell_of(vk::SPRITE_EMBLEMS + 1 + k);
    int x = e.x, cx = x + 12, cy = e.y + 8;
    c.rect(x, e.y, e.width, e.height, col(226, 222, 206));
    c.frame(x, e.y, e.width, e.height, DARK);
    switch (k) {
      case 0: c.disc(cx, cy, 5, col(200, 20, 20)); break;
      case 1:
        c.rect(cx - 6, cy - 1, 13, 3, col(16, 16, 16)),
            c.rect(cx - 1, cy - 6, 3, 13, col(16, 16, 16));
        break;
      case 2:
        c.disc(cx, cy, 6, col(24, 40, 140));
        c.star(cx, cy, 5.6, col(245, 245, 240));
        break;
      case 3:
        c.disc(cx, cy, 6, col(24, 40, 150)), c.disc(cx, cy, 4, col(245, 245, 240));
        c.disc(cx, cy, 2, col(200, 24, 24));
        break;
      case 4:
        c.star(cx, cy + 0.5, 7, col(245, 245, 240));
        c.star(cx, cy + 0.5, 6, col(210, 20, 20));
        break;
      case 5:  // the French roundel: red rim, white, blue centre
        c.disc(cx, cy, 6, col(206, 24, 30)), c.disc(cx, cy, 4, col(245, 245, 240));
        c.disc(cx, cy, 2, col(24, 44, 150));
        break;
      default: c.disc(cx, cy, 5, k == 6 ? col(150, 150, 150) : col(80, 80, 80)); break;
    }
  }
  // The weather icons (SPRITE_WEATHER + weather; the first two share one picture): clear,
  // clear, fair, cloudy, overcast, rain, storm, snow.
  for (int k = 0; k < 7; ++k) {
    const vk::sprite_cell w = cell_of(vk::SPRITE_WEATHER + 1 + k);
    int x = w.x, y = w.y;
    bool dark = k >= 3;
    c.rect(x, y, w.width, w.height, dark ? col(110, 120, 140) : col(120, 170, 230));
    c.frame(x, y, w.width, w.height, col(40, 44, 60));
    if (k <= 1) c.disc(x + 16, y + 10, 6, col(250, 210, 40));
    if (k == 1) c.disc(x + 16, y + 10, 3, col(255, 240, 120));
    if (k == 2) c.disc(x + 11, y + 8, 5, col(250, 210, 40));
    if (k >= 2) {
      uint32_t cl = k >= 3 ? col(90, 94, 108) : col(236, 238, 244);
      c.ellipse(x + 18, y + 10, 9, 4, cl);
      c.ellipse(x + 13, y + 8, 5, 4, cl);
    }
    if (k == 4)
      for (int d = 0; d < 4; ++d)
        c.line(x + 9 + d * 5, y + 14, x + 7 + d * 5, y + 18, col(60, 110, 220));
    if (k == 5) {
      c.line(x + 17, y + 12, x + 14, y + 16, col(255, 240, 60));
      c.line(x + 14, y + 16, x + 18, y + 16, col(255, 240, 60));
      c.line(x + 18, y + 16, x + 15, y + 19, col(255, 240, 60));
    }
    if (k == 6)
      for (int d = 0; d < 4; ++d) c.disc(x + 8 + d * 5, y + 16 - (d % 2), 1, col(245, 245, 250));
  }
  // The drop tanks of the troop panel: none, empty, with fuel. Opaque, on the grey of the top
  // bar, where the title screen shows the first of them.
  for (int k = 0; k < 3; ++k) {
    const vk::sprite_cell t = cell_of(vk::SPRITE_DROP_TANKS + k);
    c.rect(t.x, t.y, t.width, t.height, vk::BASE_COLOR_VALUES[8]);
    drop_tank(c, t.x, t.y, k);
  }
  // The weapon classes 0-4 (SPRITE_WEAPON_CLASS + class): gun, cannon, bomb, torpedo, missile.
  for (int k = 0; k < 5; ++k) {
    const vk::sprite_cell w = cell_of(vk::SPRITE_WEAPON_CLASS + k);
    int x = w.x, y = w.y;
    c.rect(x, y, w.width, w.height, col(230, 226, 210));
    c.frame(x, y, w.width, w.height, DARK);
    uint32_t m = col(50, 52, 58);
    switch (k) {
      case 0: c.rect(x + 4, y + 4, 14, 2, m), c.rect(x + 4, y + 4, 4, 4, m); break;
      case 1: c.rect(x + 3, y + 3, 17, 3, m), c.rect(x + 3, y + 3, 5, 5, m); break;
      case 2:
        c.ellipse(x + 12, y + 5, 6, 3, m);
        c.triangle(x + 4, y + 5, x + 1, y + 2, x + 1, y + 8, m);
        break;
      case 3:
        c.rect(x + 3, y + 4, 16, 3, m), c.triangle(x + 19, y + 4, x + 19, y + 6, x + 21, y + 5, m);
        break;
      default:
        c.rect(x + 4, y + 4, 13, 2, col(230, 230, 230)), c.frame(x + 4, y + 3, 13, 4, m);
        c.triangle(x + 17, y + 3, x + 17, y + 6, x + 21, y + 5, col(200, 40, 30));
        break;
    }
  }
}

void draw_window(Canvas& c) {
  // The compass rose over transparent ground.
  const vk::sprite_cell rose = cell_of(vk::SPRITE_COMPASS);
  int cx = rose.x + rose.width / 2, cy = rose.y + rose.height / 2;
  c.disc(cx, cy, 50, col(40, 50, 80));
  c.disc(cx, cy, 46, col(210, 200, 170));
  c.triangle(cx, cy - 44, cx - 8, cy, cx + 8, cy, col(180, 30, 30));
  c.triangle(cx, cy + 44, cx - 8, cy, cx + 8, cy, col(60, 60, 70));
  c.triangle(cx - 44, cy, cx, cy - 8, cx, cy + 8, col(60, 60, 70));
  c.triangle(cx + 44, cy, cx, cy - 8, cx, cy + 8, col(60, 60, 70));
  c.text(cx - 1, cy - 56 + 2, "N", col(250, 250, 250));
  // The side panel's background.
  const vk::sprite_cell panel = cell_of(vk::SPRITE_SIDE_PANEL);
  for (int j = 0; j < panel.height; ++j)
    for (int i = 0; i < panel.width; ++i)
      c.set(
          panel.x + i, panel.y + j,
          mix(col(20, 30, 70), col(50, 70, 130), (j * 100) / panel.height + ((i + j) % 7 ? 0 : 3)));
  c.frame(panel.x, panel.y, panel.width, panel.height, col(140, 150, 190));
  // The clock face of the status panel (also part of the panel background), centred where
  // the game stands the hands, (38, 363): dark face for the white minute and yellow hour hands,
  // a mark every five minutes and a longer one at each quarter, the figures 12, 3, 6 and 9.
  const int ox = 38, oy = 363;
  const vk::sprite_cell face = cell_of(vk::SPRITE_CLOCK_FACE);
  c.rect(face.x, face.y, face.width, face.height, col(20, 30, 70));
  c.disc(ox, oy, 30, col(200, 170, 70));
  c.disc(ox, oy, 28, col(14, 20, 46));
  for (int m = 0; m < 60; m += 5) {
    const double a = m * 6.2831853 / 60;
    const bool quarter = m % 15 == 0;
    const double r0 = quarter ? 23.5 : 25, r1 = 27.2;
    c.line(ox + static_cast<int>(std::lround(r0 * std::sin(a))),
           oy - static_cast<int>(std::lround(r0 * std::cos(a))),
           ox + static_cast<int>(std::lround(r1 * std::sin(a))),
           oy - static_cast<int>(std::lround(r1 * std::cos(a))),
           quarter ? col(250, 250, 250) : col(170, 180, 210));
  }
  c.text(ox - 3, oy - 22, "12", col(230, 200, 110));
  c.text(ox + 17, oy - 2, "3", col(230, 200, 110));
  c.text(ox - 1, oy + 18, "6", col(230, 200, 110));
  c.text(ox - 19, oy - 2, "9", col(230, 200, 110));
  c.disc(ox, oy, 1, col(200, 170, 70));
}

void draw_icon_sheet(Canvas& c) {
  const uint32_t hi = col(236, 236, 236), lo = col(40, 40, 48), mid = col(150, 150, 160);
  // Frame pieces: the key shows the window's colour; outside a rounded corner is a hole.
  auto piece = [&](int kind) {
    const vk::sprite_cell at = cell_of(kind);
    const int x = at.x, y = at.y;
    bool left = kind == vk::SPRITE_FRAME_TOP_LEFT || kind == vk::SPRITE_FRAME_BOTTOM_LEFT;
    bool top = kind == vk::SPRITE_FRAME_TOP_LEFT || kind == vk::SPRITE_FRAME_TOP_RIGHT;
    bool corner = kind >= vk::SPRITE_FRAME_TOP_LEFT && kind <= vk::SPRITE_FRAME_BOTTOM_RIGHT;
    for (int j = 0; j < 8; ++j)
      for (int i = 0; i < 8; ++i) {
        int a = 0;  // pixels from the frame's outer edge
        if (corner) {
          int di = left ? 7 - i : i, dj = top ? 7 - j : j;
          double d = std::sqrt(static_cast<double>(di * di + dj * dj));
          if (d > 7.5) {
            c.hole(x + i, y + j);
            continue;
          }
          a = static_cast<int>(7.5 - d);
        } else {
          a = kind == vk::SPRITE_FRAME_TOP      ? j
              : kind == vk::SPRITE_FRAME_BOTTOM ? 7 - j
              : kind == vk::SPRITE_FRAME_LEFT   ? i
                                                : 7 - i;
        }
        if (a >= 3)
          c.ink(x + i, y + j);
        else
          c.set(x + i, y + j, a == 0 ? lo : a == 1 ? hi : mid);
      }
  };
  piece(vk::SPRITE_FRAME_TOP_LEFT), piece(vk::SPRITE_FRAME_BOTTOM_LEFT);
  piece(vk::SPRITE_FRAME_TOP_RIGHT), piece(vk::SPRITE_FRAME_BOTTOM_RIGHT);
  piece(vk::SPRITE_FRAME_TOP), piece(vk::SPRITE_FRAME_LEFT), piece(vk::SPRITE_FRAME_RIGHT);
  piece(vk::SPRITE_FRAME_BOTTOM);
  // The toolbar symbols, four columns by six rows.
  for (int k = 0; k < 24; ++k) {
    const vk::sprite_cell at = cell_of(vk::SPRITE_TOOL_SYMBOLS + k);
    int x = at.x, y = at.y;
    c.bevel(x, y, 16, 16, col(180, 180, 190), k >= 12);
    uint32_t s = k % 3 == 0 ? col(20, 40, 160) : k % 3 == 1 ? col(160, 20, 20) : col(20, 110, 30);
    switch (k % 12) {
      case 0: c.disc(x + 8, y + 8, 4, s); break;                                  // target
      case 1: c.rect(x + 4, y + 4, 8, 8, s); break;                               // base
      case 2: c.triangle(x + 8, y + 3, x + 3, y + 12, x + 13, y + 12, s); break;  // up
      case 3: c.line(x + 3, y + 8, x + 12, y + 8, s), c.line(x + 8, y + 3, x + 8, y + 12, s); break;
      case 4: c.frame(x + 3, y + 3, 10, 10, s); break;
      case 5: c.ellipse(x + 8, y + 8, 5, 2, s); break;
      case 6:
        c.line(x + 3, y + 3, x + 12, y + 12, s), c.line(x + 12, y + 3, x + 3, y + 12, s);
        break;
      case 7: c.text(x + 6, y + 5, "?", s), c.text(x + 5, y + 5, "I", s); break;
      case 8: c.triangle(x + 3, y + 8, x + 12, y + 3, x + 12, y + 12, s); break;
      case 9: c.triangle(x + 12, y + 8, x + 3, y + 3, x + 3, y + 12, s); break;
      case 10: c.disc(x + 8, y + 8, 5, s), c.disc(x + 8, y + 8, 2, col(240, 240, 236)); break;
      default: c.rect(x + 3, y + 7, 10, 3, s); break;
    }
  }
  // The buttons, normal and pressed (button_number): the face is the key, so
  // that the button takes the colour it is drawn on; bevel and arrows are drawn.
  auto button = [&](int x, int y, int w, int h, bool pressed) {
    uint32_t a = pressed ? lo : hi, b = pressed ? hi : lo;
    for (int i = 0; i < w; ++i) c.set(x + i, y, a), c.set(x + i, y + h - 1, b);
    for (int j = 0; j < h; ++j) c.set(x, y + j, a), c.set(x + w - 1, y + j, b);
  };
  // Arrow d (0 up, 1 down, 2 left, 3 right), twice for the double arrows.
  auto arrows = [&](int x, int y, int w, int h, int d, bool twice, bool pressed) {
    int o = pressed ? 1 : 0;
    if (!twice) {
      arrow(c, x + o, y + o, w, h, d, BLACK);
      return;
    }
    int dx = d >= 2 ? 3 : 0, dy = d < 2 ? 3 : 0;
    arrow(c, x + o - dx, y + o - dy, w, h, d, BLACK);
    arrow(c, x + o + dx, y + o + dy, w, h, d, BLACK);
  };
  for (int p = 0; p < 2; ++p) {
    // The left and right arrows of the horizontal scroll bar, 32 x 8.
    for (int k = 0; k < 2; ++k) {
      const vk::sprite_cell b = cell_of(vk::button_number(vk::BUTTON_SCROLL_LEFT, p) + k);
      const int x = b.x, y = b.y, tip = x + (k ? 22 : 9) + p, back = x + (k ? 16 : 15) + p;
      button(x, y, b.width, b.height, p);
      c.triangle(tip, y + 4, back, y + 1, back, y + 6, BLACK);
      c.rect(x + (k ? 9 : 16) + p, y + 3, 7, 2, BLACK);
    }
    for (int k = 0; k < 2; ++k) {  // tall up and down arrows
      const vk::sprite_cell b = cell_of(vk::button_number(vk::BUTTON_TALL_UP, p) + k);
      button(b.x, b.y, b.width, b.height, p);
      arrows(b.x, b.y, b.width, b.height, k, false, p);
    }
    // Back, on, fast back, fast on; then row up, row down, page up, page down.
    const int dirs[2][4] = {{2, 3, 2, 3}, {0, 1, 0, 1}};
    for (int g = 0; g < 2; ++g)
      for (int k = 0; k < 4; ++k) {
        const vk::sprite_cell b = cell_of(vk::button_number(vk::BUTTON_BACK, p) + 4 * g + k);
        button(b.x, b.y, b.width, b.height, p);
        arrows(b.x, b.y, b.width, b.height, dirs[g][k], k >= 2, p);
      }
  }
}

void draw_colorn(Canvas& c) {
  for (int i = 0; i < 16; ++i) {
    const vk::sprite_cell sq = cell_of(vk::SPRITE_SQUARE + i);
    c.raw_rect(sq.x, sq.y, sq.width, sq.height, vk::BASE_COLOR_VALUES[i]);
  }
}

void draw_font(Canvas& c) {
  // Stencil glyphs: ink in the key, background holes.
  c.raw_rect(0, 0, c.w, c.h, HOLE);
  for (int code = 0x20; code <= 0xDF; ++code) {
    const vk::sprite_cell at = cell_of(vk::SPRITE_FONT8 + code - 0x20);
    const int x = at.x, y = at.y;
    uint8_t rows[8];
    glyph8(code, rows);
    for (int j = 0; j < 8; ++j)
      for (int i = 0; i < 8; ++i)
        if (rows[j] & (0x80 >> i)) c.ink(x + i, y + j);
  }
  // Digits of 8 x 5 drawn 5 apart: ':' then 0-9, 4 pixels wide.
  static const char* digits[11] = {
      "0000001000000000100000000", "0110100110011001100101100", "0010011000100010001000111",
      "1110000100110010000011110", "1110000101100000100111100", "1001100111110000100000100",
      "1111100011100000100111100", "0110100011110100101100110", "1111000100010001000100000",
      "0110100101101001010010110", "0110100101111000100011100"};
  for (int k = 0; k < 11; ++k) {
    const vk::sprite_cell at = cell_of(vk::SPRITE_SMALL_DIGITS + k);
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 5; ++i)
        if (i < 4 && digits[k][j * 5 + i] == '1') c.ink(at.x + i, at.y + j);
  }
}

void draw_blink(Canvas& c) {
  c.raw_rect(0, 0, c.w, c.h, HOLE);
  // The same pixels in both phases: yellow, then red; the halves are cut from the whole marks.
  const uint32_t phase_colour[2] = {col(255, 255, 0), col(255, 40, 0)};
  for (int p = 0; p < 2; ++p) {
    const vk::sprite_cell small = cell_of(vk::blink_sprite(vk::BLINK_WHOLE, p));
    hex_outline(c, small.x, small.y, small.width, small.height, phase_colour[p]);
  }
  for (int p = 0; p < 2; ++p) {
    const vk::sprite_cell big = cell_of(vk::blink_sprite(vk::BLINK_DETAIL, p));
    hex_outline(c, big.x, big.y, big.width, big.height, phase_colour[p]);
    hex_outline(c, big.x + 1, big.y + 1, big.width - 2, big.height - 2, phase_colour[p]);
  }
  // The tile of the information boxes (and its left half), seamless.
  const vk::sprite_cell tile = cell_of(vk::SPRITE_INFO_TILE);
  for (int j = 0; j < tile.height; ++j)
    for (int i = 0; i < tile.width; ++i)
      c.set(tile.x + i, tile.y + j,
            ((i + j) % 8 == 0 || (i - j + 16) % 8 == 0) ? col(34, 44, 92) : col(24, 30, 70));
}

}  // namespace

bool write_ui_sheets(Kit& kit) {
  const SheetArt sheets[] = {{cell_of(vk::SPRITE_CURSOR).slot, draw_cursor},
                             {cell_of(vk::SPRITE_PAGE_TABS).slot, draw_tags},
                             {cell_of(vk::SPRITE_COMMAND_TITLE).slot, draw_markitem},
                             {cell_of(vk::SPRITE_COMPASS).slot, draw_window},
                             {cell_of(vk::SPRITE_BUTTONS).slot, draw_icon_sheet},
                             {cell_of(vk::SPRITE_SQUARE).slot, draw_colorn},
                             {cell_of(vk::SPRITE_FONT8).slot, draw_font},
                             {cell_of(vk::SPRITE_INFO_TILE).slot, draw_blink}};
  return sheets_write(kit, sheets, 8);
}

}  // namespace datakit
