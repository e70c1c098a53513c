// Sheets of the map: the terrain and building cells of both scales (day and night), railway,
// road, bridge, frame, cloud and mark pieces, the hill, mountain and shore edge stencils, hex
// cursors and the unit markers at three scales.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/screen_numbers.h"
#include "sheets_canvas.h"
#include "sheets_shapes.h"

namespace datakit {

namespace {

const uint32_t OWNER[5] = {col(205, 205, 200), col(40, 70, 235), col(225, 40, 40), col(40, 205, 70),
                           col(235, 215, 40)};

uint32_t ground_of(int code) {
  // One ground colour a code: the codes of a pair (forest and dense forest, hills and high hills,
  // sand and dunes ...) differ in tone as well as in their marks, so that each reads at 8 x 6.
  static const uint32_t GROUND[24] = {
      col(12, 22, 52),    col(104, 176, 72),  col(82, 132, 104),  col(200, 230, 246),
      col(70, 164, 222),  col(56, 142, 184),  col(32, 84, 204),   col(20, 40, 140),
      col(64, 140, 56),   col(26, 88, 34),    col(166, 156, 86),  col(132, 110, 62),
      col(146, 104, 70),  col(104, 70, 58),   col(230, 210, 140), col(218, 164, 82),
      col(46, 116, 86),   col(20, 70, 54),    col(152, 124, 128), col(124, 120, 116),
      col(122, 116, 134), col(214, 222, 234), col(190, 174, 92),  col(178, 174, 110)};
  return code >= 0 && code < 24 ? GROUND[code] : GROUND[1];
}

uint32_t night(uint32_t c) {
  return mix(shade(c, 45), col(10, 20, 70), 20);
}

// Trees: round crowns for broadleaf forest, pointed ones for conifers; dense woods get twice the
// trees in a darker tone.
void trees_draw(Canvas& c, int x, int y, int w, int /*h*/, bool conifer, bool dense, uint32_t t) {
  bool big = w == 16;
  const int spots16[10][2] = {{3, 4},  {9, 3}, {13, 6}, {6, 9}, {12, 10},
                              {1, 10}, {6, 4}, {10, 7}, {3, 7}, {14, 2}};
  const int spots8[6][2] = {{1, 2}, {5, 1}, {3, 4}, {6, 4}, {3, 1}, {0, 5}};
  int n = big ? (dense ? 10 : 5) : (dense ? 6 : 3);
  for (int k = 0; k < n; ++k) {
    int tx = x + (big ? spots16[k][0] : spots8[k][0]),
        ty = y + (big ? spots16[k][1] : spots8[k][1]);
    if (!big) {
      c.set(tx, ty, t);
      c.set(tx, ty - (ty > y ? 1 : 0), t);
      if (dense) c.set(tx + 1, ty, t);
      continue;
    }
    if (conifer) {
      c.triangle(tx, ty - 3, tx - 2, ty + 1, tx + 2, ty + 1, t);
      c.set(tx, ty + 2, shade(t, 60));
    } else {
      c.disc(tx, ty - 1, 1, t);
      c.set(tx, ty + 1, shade(t, 60));
    }
  }
}

// Rounded hills; the high ones are taller, darker on their shadow side and twice as many.
void hills_draw(Canvas& c, int x, int y, int w, int /*h*/, bool high, bool rocky, uint32_t g) {
  bool big = w == 16;
  uint32_t lit = mix(g, col(246, 236, 190), 40), dark = shade(g, 62);
  if (big) {
    const int bumps[3][2] = {{4, 8}, {11, 6}, {8, 10}};
    for (int k = 0; k < (high ? 3 : 2); ++k) {
      int bx = x + bumps[k][0], by = y + bumps[k][1], ry = high ? 3 : 2;
      c.ellipse(bx, by, 3, ry, lit);
      c.line(bx, by - ry + 1, bx + 3, by + 1, dark);
      c.line(bx - 3, by + 1, bx + 3, by + 1, dark);
    }
    if (rocky)
      for (int k = 0; k < 4; ++k) c.set(x + 2 + k * 4, y + 2 + (k % 2) * 9, col(70, 66, 64));
  } else {
    c.set(x + 2, y + 2, lit), c.set(x + 3, y + 2, lit), c.line(x + 1, y + 3, x + 4, y + 3, dark);
    if (high) {
      c.set(x + 5, y + 1, lit), c.set(x + 6, y + 1, lit), c.line(x + 4, y + 2, x + 7, y + 2, dark);
    }
    if (rocky) c.set(x + 6, y + 4, col(70, 66, 64)), c.set(x + 1, y + 5, col(70, 66, 64));
  }
}

// Mountains: one peak, or for the high ranges two tall peaks; snow on the caps by how high.
void mountains_draw(Canvas& c, int x, int y, int w, int /*h*/, int code, uint32_t g) {
  bool big = w == 16, high = code & 1, alpine = code >= 20;
  uint32_t dark = shade(g, 58), side = shade(g, 82), snow = col(246, 248, 252);
  if (code == 21) dark = col(120, 130, 150), side = col(170, 178, 196);
  if (big) {
    if (high) {
      c.triangle(x, y + 11, x + 5, y + 1, x + 10, y + 11, dark);
      c.triangle(x + 6, y + 11, x + 11, y, x + 15, y + 11, side);
      int cap = alpine ? 4 : 2;
      c.triangle(x + 5, y + 1, x + 5 - cap / 2, y + 1 + cap, x + 5 + cap / 2, y + 1 + cap, snow);
      c.triangle(x + 11, y, x + 11 - cap / 2, y + cap, x + 11 + cap / 2, y + cap, snow);
      if (code == 21) c.rect(x + 2, y + 9, 12, 2, snow);
    } else {
      c.triangle(x + 2, y + 11, x + 8, y + 3, x + 14, y + 11, dark);
      c.triangle(x + 8, y + 3, x + 11, y + 7, x + 14, y + 11, side);
      if (alpine) c.triangle(x + 8, y + 3, x + 6, y + 6, x + 10, y + 6, snow);
    }
  } else {
    if (high) {
      c.triangle(x, y + 5, x + 2, y, x + 4, y + 5, dark);
      c.triangle(x + 3, y + 5, x + 5, y, x + 7, y + 5, side);
      c.set(x + 2, y, snow), c.set(x + 5, y, snow);
      if (alpine) c.set(x + 2, y + 1, snow), c.set(x + 5, y + 1, snow);
    } else {
      c.triangle(x + 1, y + 5, x + 4, y + 1, x + 7, y + 5, dark);
      if (alpine) c.set(x + 4, y + 1, snow), c.set(x + 4, y + 2, snow);
    }
  }
}

// One cell being drawn: where on the canvas, how big (16 x 12 or 8 x 6), its terrain or building
// code and the ground colour of that code.
struct cell_at {
  Canvas& c;
  int x, y, w, h, code;
  uint32_t g;
  bool big;
};

// Scattered single pixels over the whole cell, every step-th one along a slanted pattern.
void dots(const cell_at& a, uint32_t d, int step, int seed) {
  for (int j = 0; j < a.h; ++j)
    for (int i = 0; i < a.w; ++i)
      if (((i * 7 + j * 13 + seed) % step) == 0) a.c.set(a.x + i, a.y + j, d);
}

void grass_draw(const cell_at& a) {
  dots(a, shade(a.g, 80), a.big ? 11 : 9, 5);
}

// Marsh: pools of water among reeds.
void marsh_draw(const cell_at& a) {
  for (int j = 1; j < a.h; j += a.big ? 4 : 3)
    for (int i = (j * 3) % 5; i + 2 < a.w; i += a.big ? 6 : 4)
      a.c.line(a.x + i, a.y + j, a.x + i + (a.big ? 2 : 1), a.y + j, col(70, 140, 200));
  dots(a, col(40, 80, 50), a.big ? 5 : 4, 2);
}

// Fields in strips, a hedge between.
void fields_draw(const cell_at& a) {
  for (int j = 1; j < a.h; j += 2)
    a.c.line(a.x, a.y + j, a.x + a.w - 1, a.y + j, col(150, 150, 64));
  a.c.line(a.x + a.w / 2, a.y, a.x + a.w / 2, a.y + a.h - 1, col(110, 130, 50));
}

// Water of every depth, with waves.
void water_draw(const cell_at& a) {
  uint32_t wave = mix(a.g, col(230, 240, 250), 45);
  for (int j = 2; j < a.h; j += a.big ? 4 : 3)
    for (int i = (j / 2) % 4; i + 2 < a.w; i += a.big ? 7 : 5)
      a.c.line(a.x + i, a.y + j, a.x + i + (a.big ? 2 : 1), a.y + j, wave);
}

// Broadleaf (8, 9) and conifer (16, 17) forest; the odd code of each pair is the dense one.
void forest_draw(const cell_at& a) {
  bool conifer = a.code >= 16, dense = a.code & 1;
  int tone = conifer ? (dense ? 50 : 58) : (dense ? 55 : 60);
  trees_draw(a.c, a.x, a.y, a.w, a.h, conifer, dense, shade(a.g, tone));
}

// Sand: fine grains.
void sand_draw(const cell_at& a) {
  dots(a, col(200, 180, 112), a.big ? 5 : 4, 1);
}

// Dunes: crescent ridges with a lit and a shadowed side.
void dunes_draw(const cell_at& a) {
  int x = a.x, y = a.y;
  for (int k = 0; k < (a.big ? 3 : 2); ++k) {
    int cx = x + (a.big ? 3 + k * 5 : 1 + k * 4), cy = y + (a.big ? 3 + (k % 2) * 5 : 1 + k * 2);
    int r = a.big ? 3 : 2;
    a.c.line(cx - r, cy + 1, cx, cy - 1, col(246, 214, 140));
    a.c.line(cx, cy - 1, cx + r, cy + 1, col(168, 112, 50));
    if (a.big) a.c.line(cx + 1, cy, cx + r, cy + 2, col(168, 112, 50));
  }
}

// Steppe and scrub: dry grass tufts on khaki.
void steppe_draw(const cell_at& a) {
  const uint32_t tuft = col(110, 124, 60);
  for (int k = 0; k < (a.big ? 7 : 3); ++k) {
    int tx = a.x + (k * 5 + 2) % (a.w - 1), ty = a.y + 1 + (k * 4) % (a.h - 2);
    a.c.set(tx, ty, tuft);
    if (a.big) a.c.set(tx - 1, ty - 1, tuft), a.c.set(tx + 1, ty - 1, tuft);
  }
}

// Glacier: ice with blue crevasses.
void glacier_draw(const cell_at& a) {
  for (int k = 0; k < (a.big ? 3 : 2); ++k) {
    int ty = a.y + 2 + k * (a.big ? 4 : 2);
    a.c.line(a.x + 1 + k, ty, a.x + a.w - 3 + k % 2, ty + 1, col(120, 170, 210));
  }
  if (a.big) a.c.line(a.x + 3, a.y + 1, a.x + 6, a.y + 10, col(160, 196, 224));
}

// The colours of a building: its owner's, the owner's dark edge and a lighter roof.
struct building_tone {
  uint32_t o, od, roof;
};

// A flat-roofed block at (hx, hy) inside the cell.
void house_draw(const cell_at& a, const building_tone& t, int hx, int hy, int hw, int hh) {
  a.c.rect(a.x + hx, a.y + hy, hw, hh, t.o);
  a.c.frame(a.x + hx, a.y + hy, hw, hh, t.od);
  a.c.line(a.x + hx + 1, a.y + hy + 1, a.x + hx + hw - 2, a.y + hy + 1, t.roof);
}

// Big city: towers with lit windows.
void big_city_draw(const cell_at& a, const building_tone& t) {
  house_draw(a, t, 1, 4, 4, 7), house_draw(a, t, 5, 1, 5, 10), house_draw(a, t, 10, 3, 5, 8);
  for (int j = 3; j < 10; j += 2) a.c.set(a.x + 7, a.y + j, col(250, 240, 150));
}

// City: blocks.
void city_draw(const cell_at& a, const building_tone& t) {
  house_draw(a, t, 1, 5, 5, 6), house_draw(a, t, 6, 3, 5, 8), house_draw(a, t, 11, 6, 4, 5);
}

// Town: houses with roofs.
void town_draw(const cell_at& a, const building_tone& t) {
  int x = a.x, y = a.y;
  for (int k = 0; k < 3; ++k) {
    int hy = 6 + (k % 2) * 2;
    a.c.rect(x + 1 + k * 5, y + hy, 4, 4, t.o);
    a.c.triangle(x + k * 5, y + hy, x + 5 + k * 5, y + hy, x + 2 + k * 5, y + hy - 3, t.roof);
  }
}

// Big factory: two saw-tooth halls and chimneys.
void big_factory_draw(const cell_at& a, const building_tone& t) {
  int x = a.x, y = a.y;
  a.c.rect(x + 1, y + 6, 14, 5, t.o), a.c.frame(x + 1, y + 6, 14, 5, t.od);
  for (int k = 0; k < 4; ++k)
    a.c.triangle(x + 1 + k * 3, y + 6, x + 4 + k * 3, y + 6, x + 4 + k * 3, y + 3, t.roof);
  a.c.rect(x + 12, y, 2, 6, t.od), a.c.rect(x + 9, y + 1, 2, 5, t.od);
}

// Factory: one hall and a chimney.
void factory_draw(const cell_at& a, const building_tone& t) {
  int x = a.x, y = a.y;
  a.c.rect(x + 2, y + 6, 11, 5, t.o), a.c.frame(x + 2, y + 6, 11, 5, t.od);
  for (int k = 0; k < 2; ++k)
    a.c.triangle(x + 2 + k * 5, y + 6, x + 6 + k * 5, y + 6, x + 6 + k * 5, y + 3, t.roof);
  a.c.rect(x + 11, y + 1, 2, 5, t.od);
}

// Refinery: tanks and a tower.
void refinery_draw(const cell_at& a, const building_tone& t) {
  int x = a.x, y = a.y;
  a.c.disc(x + 4, y + 7, 3, t.o), a.c.disc(x + 10, y + 8, 3, t.o);
  a.c.disc(x + 4, y + 7, 1, t.roof), a.c.disc(x + 10, y + 8, 1, t.roof);
  a.c.rect(x + 13, y + 1, 2, 9, t.od);
}

// Airport: runway and hangar.
void airport_draw(const cell_at& a, const building_tone& t) {
  int x = a.x, y = a.y;
  a.c.rect(x + 1, y + 7, 14, 3, col(90, 90, 96));
  for (int i = 2; i < 14; i += 3) a.c.set(x + i, y + 8, col(240, 240, 236));
  a.c.rect(x + 3, y + 2, 6, 4, t.o), a.c.frame(x + 3, y + 2, 6, 4, t.od);
}

// Port: sheds and a crane by the pier.
void port_draw(const cell_at& a, const building_tone& t) {
  int x = a.x, y = a.y;
  a.c.rect(x + 2, y + 2, 6, 4, t.o), a.c.frame(x + 2, y + 2, 6, 4, t.od);
  a.c.line(x + 11, y + 1, x + 11, y + 6, t.od), a.c.line(x + 11, y + 1, x + 14, y + 1, t.od);
}

// A building at 8 x 6, where the whole map is seen: the one thing each kind is known by, in the
// owner's colour.
void small_building_draw(const cell_at& a, const building_tone& t, int kind) {
  Canvas& c = a.c;
  const int x = a.x, y = a.y;
  const uint32_t lit = col(250, 250, 40), grey = col(84, 84, 90), white = col(240, 240, 236);
  switch (kind) {
    case 0:  // big city: three towers, lit windows
      c.rect(x + 1, y + 2, 2, 4, t.o), c.rect(x + 3, y, 2, 6, t.od),
          c.rect(x + 5, y + 1, 2, 5, t.o);
      c.set(x + 1, y + 3, lit), c.set(x + 3, y + 2, lit), c.set(x + 4, y + 4, lit);
      c.set(x + 6, y + 2, lit);
      break;
    case 1:  // city: four blocks between streets
      c.rect(x, y, 3, 2, t.o), c.rect(x + 4, y, 3, 2, t.o);
      c.rect(x, y + 3, 3, 2, t.o), c.rect(x + 4, y + 3, 3, 2, t.o);
      c.rect(x, y + 1, 3, 1, t.od), c.rect(x + 4, y + 4, 3, 1, t.od);
      break;
    case 2:  // town: two houses under their roofs
      c.set(x + 2, y + 1, t.roof), c.rect(x + 1, y + 2, 3, 1, t.roof),
          c.rect(x + 1, y + 3, 3, 2, t.o);
      c.set(x + 5, y + 2, t.roof), c.rect(x + 4, y + 3, 3, 1, t.roof),
          c.rect(x + 4, y + 4, 3, 2, t.o);
      break;
    case 3:  // big factory: saw-tooth hall and two chimneys
      c.rect(x, y + 3, 7, 3, t.o);
      c.set(x, y + 2, t.roof), c.set(x + 2, y + 2, t.roof);
      c.rect(x + 4, y, 1, 3, t.od), c.rect(x + 6, y, 1, 3, t.od);
      break;
    case 4:  // factory: one hall and its tall chimney
      c.rect(x + 1, y + 3, 5, 3, t.o), c.set(x + 1, y + 2, t.roof), c.set(x + 3, y + 2, t.roof);
      c.rect(x + 6, y, 1, 6, t.od);
      break;
    case 5:  // refinery: two round tanks and a tower
      for (int k = 0; k < 2; ++k) {
        const int tx = x + 2 + 3 * k, ty = y + 2 + k;
        c.rect(tx - 1, ty, 3, 1, t.o), c.rect(tx, ty - 1, 1, 3, t.o), c.set(tx, ty, t.roof);
      }
      c.rect(x + 7, y, 1, 5, t.od);
      break;
    case 6:  // airport: a hangar by the runway
      c.rect(x + 2, y, 4, 2, t.o);
      c.rect(x, y + 3, 8, 3, grey);
      c.set(x + 1, y + 4, white), c.set(x + 4, y + 4, white), c.set(x + 6, y + 4, white);
      break;
    default:  // port: a shed and a crane on the quay
      c.rect(x + 1, y, 3, 2, t.o), c.rect(x + 6, y, 1, 3, t.od), c.set(x + 5, y, t.od);
      break;
  }
}

// Buildings: code 24 + 8 x owner + kind, in the owner's colour; each kind its own picture at both
// scales.
void building_draw(const cell_at& a) {
  int owner = (a.code - 24) / 8, kind = (a.code - 24) % 8;
  uint32_t o = OWNER[owner];
  const building_tone t = {o, shade(o, 55), mix(o, col(250, 250, 250), 30)};
  if (kind == 7) {  // port: water and a pier
    a.c.rect(a.x, a.y + a.h / 2, a.w, a.h - a.h / 2, col(32, 84, 204));
    a.c.rect(a.x + 1, a.y + a.h / 2 - 1, a.w - 2, 2, col(150, 120, 80));
  }
  if (!a.big) {
    small_building_draw(a, t, kind);
    return;
  }
  switch (kind) {
    case 0: big_city_draw(a, t); break;
    case 1: city_draw(a, t); break;
    case 2: town_draw(a, t); break;
    case 3: big_factory_draw(a, t); break;
    case 4: factory_draw(a, t); break;
    case 5: refinery_draw(a, t); break;
    case 6: airport_draw(a, t); break;
    default: port_draw(a, t); break;
  }
}

// One terrain or building cell, w x h (16 x 12 or 8 x 6), at (x, y).
void cell_draw(Canvas& c, int x, int y, int w, int h, int code) {
  const cell_at a = {c, x, y, w, h, code, ground_of(code), w == 16};
  c.rect(x, y, w, h, a.g);
  switch (code) {
    case 0: break;  // the bare ground
    case 1: grass_draw(a); break;
    case 2: marsh_draw(a); break;
    case 3: glacier_draw(a); break;
    case 4:
    case 5:
    case 6:
    case 7: water_draw(a); break;
    case 8:
    case 9:
    case 16:
    case 17: forest_draw(a); break;
    case 10:
    case 11: hills_draw(c, x, y, w, h, code == 11, false, a.g); break;
    case 18:
    case 19: hills_draw(c, x, y, w, h, code == 19, code == 19, a.g); break;
    case 12:
    case 13:
    case 20:
    case 21: mountains_draw(c, x, y, w, h, code, a.g); break;
    case 14: sand_draw(a); break;
    case 15: dunes_draw(a); break;
    case 22: fields_draw(a); break;
    case 23: steppe_draw(a); break;
    default: building_draw(a); break;
  }
}

// A piece joining the centre to the directions of a mask (bit 5 W ... bit 0 SW).
void spokes(Canvas& c, int x, int y, int w, int h, int mask, int r, uint32_t colour) {
  int cx = x + w / 2 - (w > 8 ? 1 : 0), cy = y + h / 2 - (h > 6 ? 1 : 0);
  c.disc(cx, cy, r > 0 ? r : 0, colour);
  for (int d = 0; d < 6; ++d) {
    if (!(mask & (32 >> d))) continue;
    int ex, ey;
    dir_end(w, h, d, ex, ey);
    c.thick_line(cx, cy, x + ex, y + ey, r, colour);
  }
}

void cloud(Canvas& c, int x, int y, int w, int h) {
  uint32_t wc = col(236, 238, 244), sh = col(190, 196, 210);
  c.ellipse(x + w / 2, y + h / 2 + 1, w / 2 - 1, h / 3, sh);
  c.ellipse(x + w / 3, y + h / 2, w / 4, h / 3, wc);
  c.ellipse(x + (2 * w) / 3, y + h / 2 - 1, w / 4, h / 3, wc);
}

void mark(Canvas& c, int x, int y, int w, int h) {
  uint32_t m = col(255, 230, 0);
  c.line(x + 1, y + 1, x + w - 2, y + h - 2, m);
  c.line(x + w - 2, y + 1, x + 1, y + h - 2, m);
  if (w > 8)
    c.line(x + 2, y + 1, x + w - 1, y + h - 2, m), c.line(x + w - 1, y + 1, x + 2, y + h - 2, m);
}

void draw_a2hex(Canvas& c) {
  for (int n = 0; n < vk::MAP_CELLS_DAY; ++n) {
    // Day cells first, then the same cells at night.
    Canvas day(16, 12, c.key), small(8, 6, c.key);
    cell_draw(day, 0, 0, 16, 12, n);
    cell_draw(small, 0, 0, 8, 6, n);
    for (int bank = 0; bank < 2; ++bank) {
      int m = n + vk::MAP_CELLS_DAY * bank;
      for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 16; ++i) {
          uint32_t p = day.get(i, j);
          c.set(vk::cell16_x(m) + i, vk::cell16_y(m) + j, bank ? night(p) : p);
        }
      for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 8; ++i) {
          uint32_t p = small.get(i, j);
          c.set(vk::cell8_x(m) + i, vk::cell8_y(m) + j, bank ? night(p) : p);
        }
    }
  }
  // The whole-map railway: its centre, then its six directions.
  const vk::sprite_cell centre = cell_of(vk::SPRITE_RAIL8);
  c.set(centre.x + 3, centre.y + 2, col(30, 30, 30));
  c.set(centre.x + 4, centre.y + 2, col(30, 30, 30));
  for (int d = 0; d < 6; ++d) {
    const vk::sprite_cell e = cell_of(vk::SPRITE_RAIL8 + 1 + d);
    spokes(c, e.x, e.y, e.width, e.height, 32 >> d, 0, col(30, 30, 30));
  }
  // The overlays of both scales: frame, two spare marks, mark, cloud.
  for (int first : {vk::SPRITE_OVERLAYS8, vk::SPRITE_OVERLAYS16}) {
    const vk::sprite_cell frame = cell_of(first), white = cell_of(first + 1),
                          red = cell_of(first + 2), m = cell_of(first + 3), cl = cell_of(first + 4);
    hex_outline(c, frame.x, frame.y, frame.width, frame.height, col(40, 40, 40));
    if (first == vk::SPRITE_OVERLAYS8) {
      c.set(white.x + 3, white.y + 2, col(250, 250, 250));
      c.set(red.x + 3, red.y + 2, col(250, 40, 40));
    } else {
      c.disc(white.x + 7, white.y + 5, 2, col(250, 250, 250));
      c.disc(red.x + 7, red.y + 5, 2, col(250, 40, 40));
    }
    mark(c, m.x, m.y, m.width, m.height);
    cloud(c, cl.x, cl.y, cl.width, cl.height);
  }
}

void draw_roads8(Canvas& c) {
  for (int m = 0; m < 64; ++m) {
    const vk::sprite_cell e = cell_of(vk::SPRITE_EDGES8 + m);
    spokes(c, e.x, e.y, e.width, e.height, m, 0, col(150, 100, 50));
  }
}

void draw_roads16(Canvas& c) {
  const uint32_t road = col(160, 110, 56), deck = col(150, 150, 150), rail = col(34, 34, 38);
  for (int k = 0; k < 48; ++k) {
    const vk::sprite_cell e = cell_of(vk::SPRITE_ROADS16 + k);
    int x = e.x, y = e.y, v = k % 8, row = k / 8;
    // lo pieces take E, SE, SW (bits 2-0 of the mask); hi pieces W, NW, NE.
    int mask = row % 2 == 0 ? v : v << 3;
    if (row == 4 && v == 7) mask = 7;
    if (row == 5) mask = (k - 39) << 3;
    if (k == 47) mask = 0;
    switch (row) {
      case 0:
      case 1: spokes(c, x, y, 16, 12, mask, 1, road); break;
      case 2:
      case 3:
        spokes(c, x, y, 16, 12, mask, 2, deck);
        spokes(c, x, y, 16, 12, mask, 0, col(80, 80, 84));
        break;
      default:
        spokes(c, x, y, 16, 12, mask, 0, rail);
        if (k == 47) c.rect(x + 5, y + 3, 6, 5, col(140, 60, 40));
        break;
    }
  }
}

// Which of the six sectors (W, NW, NE, E, SE, SW) a pixel lies in, and how far out (0-1).
void sector(int i, int j, int w, int h, int& d, double& r) {
  double dx = (i + 0.5 - w / 2.0) / (w / 2.0), dy = (j + 0.5 - h / 2.0) / (h / 2.0);
  r = std::sqrt(dx * dx + dy * dy);
  double a = std::atan2(dy, dx) * 180.0 / 3.14159265358979;
  // E is -30..30; sectors follow clockwise on screen (y down): E, SE, SW, W, NW, NE.
  int s = static_cast<int>(std::floor((a + 30.0 + 360.0) / 60.0)) % 6;
  static const int to_dir[6] = {3, 4, 5, 0, 1, 2};
  d = to_dir[s];
}

// Stencils: ink where the edge cell is to show, holes elsewhere.
void draw_mount(Canvas& c) {
  c.raw_rect(0, 0, c.w, c.h, HOLE);
  for (int k = 0; k < 144; ++k) {
    const vk::sprite_cell e = cell_of(vk::SPRITE_MOUNTS16 + k);
    int x = e.x, y = e.y;
    for (int j = 0; j < 12; ++j)
      for (int i = 0; i < 16; ++i) {
        int d;
        double r;
        sector(i, j, 16, 12, d, r);
        bool on = false;
        if (k < 128) {
          int mask = k % 64;
          on = (mask & (32 >> d)) && r > (k < 64 ? 0.55 : 0.6);
        } else if (k < 136) {
          // River pieces: a stripe through the centre along each pair of opposite sides.
          int v = k - 128;
          int pair = d % 3;  // W/E -> 0, NW/SE -> 1, NE/SW -> 2
          static const int bit_of_pair[3] = {4, 2, 1};
          double ax = (i + 0.5 - 8.0), ay = (j + 0.5 - 6.0) * 16.0 / 12.0;
          static const double dirs[3][2] = {{1, 0}, {0.5, 0.866}, {-0.5, 0.866}};
          for (int p = 0; p < 3; ++p)
            if (v & bit_of_pair[p]) {
              double cross = std::fabs(ax * dirs[p][1] - ay * dirs[p][0]);
              if (cross < 2.2) on = true;
            }
          (void)pair;
        } else {
          // Mountain symbols of the line map.
          int v = k - 136;
          int top = 2 + v % 3, base = 10;
          int half = 4 + v % 4;
          int cx = 8;
          on = j >= top && j <= base && std::abs(i - cx) * (base - top) <= half * (j - top);
        }
        if (on) c.ink(x + i, y + j);
      }
  }
}

void draw_hexchar(Canvas& c) {
  trail_marks_draw(c);
  // The large and small hex cursors, cut in several heights from one picture each.
  const vk::sprite_cell big = cell_of(vk::SPRITE_HEX_CURSOR16),
                        small = cell_of(vk::SPRITE_HEX_CURSOR8);
  for (int t = 0; t < 2; ++t)
    hex_outline(c, big.x + t, big.y + t, big.width - 2 * t, big.height - 2 * t,
                t ? col(30, 30, 30) : col(250, 250, 40));
  hex_outline(c, small.x, small.y, small.width, small.height, col(250, 250, 40));
  c.set(small.x + 3, small.y + 3, col(30, 30, 30));
  c.set(small.x + 4, small.y + 4, col(30, 30, 30));
}

void draw_units(Canvas& c) {
  c.raw_rect(0, 0, c.w, c.h, HOLE);
  for (int icon = 0; icon < 48; ++icon)
    for (int first : {vk::SPRITE_UNIT_ICONS, vk::SPRITE_ICONS16, vk::SPRITE_ICONS8}) {
      const vk::sprite_cell e = cell_of(first + icon);
      stencil_icon(c, e.x, e.y, e.width, e.height, icon);
    }
}

}  // namespace

std::string terrain_cells_check(const std::vector<Canvas>& cells, int first) {
  // Two cells read alike when fewer than a quarter of their pixels differ visibly.
  auto alike = [](const Canvas& a, const Canvas& b) {
    int differ = 0;
    for (size_t i = 0; i < a.px.size(); ++i) {
      uint32_t p = a.px[i], q = b.px[i];
      int d = 0;
      for (int s = 0; s < 24; s += 8)
        d += std::abs(static_cast<int>((p >> s) & 255) - static_cast<int>((q >> s) & 255));
      differ += d > 30;
    }
    return differ * 4 < static_cast<int>(a.px.size());
  };
  for (size_t i = 0; i < cells.size(); ++i)
    for (size_t j = i + 1; j < cells.size(); ++j)
      if (cells[i].w == cells[j].w && cells[i].h == cells[j].h && alike(cells[i], cells[j]))
        return "the cells of terrain codes " + std::to_string(i + first) + " and " +
               std::to_string(j + first) + " at " + std::to_string(cells[i].w) + " x " +
               std::to_string(cells[i].h) + " repeat each other";
  return std::string();
}

bool write_map_sheets(Kit& kit) {
  for (int w : {16, 8}) {
    std::vector<Canvas> cells;
    for (int code = 1; code <= TERRAIN_CODES; ++code) {
      cells.emplace_back(w, w * 3 / 4, col(255, 0, 255));
      cell_draw(cells.back(), 0, 0, w, w * 3 / 4, code);
    }
    std::string e = terrain_cells_check(cells);
    // The eight kinds of building of each owner, too.
    for (int owner = 0; owner < 5 && e.empty(); ++owner) {
      std::vector<Canvas> kinds;
      for (int kind = 0; kind < 8; ++kind) {
        kinds.emplace_back(w, w * 3 / 4, col(255, 0, 255));
        cell_draw(kinds.back(), 0, 0, w, w * 3 / 4, BUILDING_CODES + 8 * owner + kind);
      }
      e = terrain_cells_check(kinds, BUILDING_CODES + 8 * owner);
    }
    if (!e.empty()) {
      kit.error = "terrain cells: " + e;
      return false;
    }
  }
  const SheetArt sheets[] = {{cell_of(vk::SPRITE_TRAIL_MARKS).slot, draw_hexchar},
                             {cell_of(vk::SPRITE_CELLS8).slot, draw_a2hex},
                             {cell_of(vk::SPRITE_UNIT_ICONS).slot, draw_units},
                             {cell_of(vk::SPRITE_EDGES8).slot, draw_roads8},
                             {cell_of(vk::SPRITE_ROADS16).slot, draw_roads16},
                             {cell_of(vk::SPRITE_MOUNTS16).slot, draw_mount}};
  return sheets_write(kit, sheets, 6);
}

}  // namespace datakit
