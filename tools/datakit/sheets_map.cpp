// Sheets of the map: the terrain and building cells of both scales (day and night), railway,
// road, bridge, frame, cloud and mark pieces, the hill, mountain and shore edge stencils, hex
// cursors and the unit markers at three scales.
#include <cmath>

#include "sheets_canvas.h"
#include "sheets_shapes.h"

namespace datakit {

namespace {

const uint32_t OWNER[5] = {col(205, 205, 200), col(40, 70, 235), col(225, 40, 40), col(40, 205, 70),
                           col(235, 215, 40)};

uint32_t ground_of(int code) {
  switch (code) {
    case 0: return col(12, 22, 52);
    case 1: return col(96, 172, 72);
    case 2: return col(112, 168, 128);
    case 3: return col(176, 156, 84);
    case 4: return col(70, 170, 220);
    case 5: return col(44, 140, 176);
    case 6: return col(32, 84, 204);
    case 7: return col(20, 40, 140);
    case 8:
    case 9: return col(40, 120, 48);
    case 10:
    case 11: return col(156, 146, 70);
    case 12:
    case 13: return col(134, 82, 56);
    case 14:
    case 15: return col(224, 204, 116);
    case 16:
    case 17: return col(30, 100, 60);
    case 18:
    case 19: return col(150, 120, 80);
    case 20:
    case 21: return col(120, 70, 70);
    case 22:
    case 23: return col(150, 150, 146);
    default: return col(96, 172, 72);
  }
}

uint32_t night(uint32_t c) {
  return mix(shade(c, 45), col(10, 20, 70), 20);
}

// One cell being drawn: its canvas, place, size (16 x 12 or 8 x 6), code and ground colour.
struct cell_at {
  Canvas& c;
  int x, y, w, h, code;
  bool big;
  uint32_t g;

  // Speckles of colour d: one pixel in every `step` of a pattern that differs by code.
  void dots(uint32_t d, int step) const {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if (((i * 7 + j * 13 + code * 5) % step) == 0) c.set(x + i, y + j, d);
  }
};

void furrows_draw(const cell_at& a) {
  for (int j = 0; j < a.h; j += 2)
    a.c.line(a.x, a.y + j, a.x + a.w - 1, a.y + j, col(130, 150, 60));
}

void waves_draw(const cell_at& a) {
  for (int j = 2; j < a.h; j += a.big ? 4 : 3)
    for (int i = (j / 2) % 4; i + 2 < a.w; i += a.big ? 7 : 5)
      a.c.line(a.x + i, a.y + j, a.x + i + (a.big ? 2 : 1), a.y + j,
               mix(a.g, col(230, 240, 250), 45));
}

// Forest (8, 9) and woods (16, 17).
void trees_draw(const cell_at& a) {
  Canvas& c = a.c;
  uint32_t t = a.code < 16 ? col(20, 80, 30) : col(16, 64, 40);
  int n = a.big ? 5 : 2;
  for (int k = 0; k < n; ++k) {
    int tx = a.x + 2 + (k * (a.big ? 5 : 4) + (a.code & 1) * 2) % (a.w - 3);
    int ty = a.y + 2 + (k * 3) % (a.h - 3);
    if (a.big)
      c.triangle(tx, ty - 2, tx - 2, ty + 2, tx + 2, ty + 2, t);
    else
      c.set(tx, ty, t), c.set(tx, ty + 1, t);
  }
}

// Hills: rounded bumps.
void hills_draw(const cell_at& a) {
  Canvas& c = a.c;
  const int x = a.x, y = a.y;
  uint32_t b = shade(a.g, 70), l = mix(a.g, col(240, 230, 180), 35);
  if (a.big) {
    c.ellipse(x + 5, y + 7, 4, 3, l);
    c.ellipse(x + 11, y + 5, 4, 3, l);
    c.line(x + 2, y + 8, x + 8, y + 8, b);
    c.line(x + 8, y + 6, x + 14, y + 6, b);
    if (a.code & 1) c.ellipse(x + 8, y + 9, 3, 2, l);
  } else {
    c.set(x + 2, y + 2, l), c.set(x + 3, y + 2, l), c.set(x + 5, y + 3, l);
    c.line(x + 1, y + 3, x + 6, y + 4, b);
  }
}

// Mountains: peaks with snow.
void peaks_draw(const cell_at& a) {
  Canvas& c = a.c;
  const int x = a.x, y = a.y;
  uint32_t dark = shade(a.g, 60), snow = col(240, 240, 244);
  if (a.big) {
    c.triangle(x + 1, y + 11, x + 6, y + 2, x + 11, y + 11, dark);
    c.triangle(x + 6, y + 11, x + 11, y + 1, x + 15, y + 11, shade(a.g, 80));
    c.triangle(x + 6, y + 2, x + 5, y + 4, x + 7, y + 4, snow);
    c.triangle(x + 11, y + 1, x + 10, y + 3, x + 12, y + 3, snow);
    if (a.code >= 20) c.line(x + 9, y + 4, x + 13, y + 4, snow);
  } else {
    c.triangle(x + 1, y + 5, x + 4, y + 1, x + 7, y + 5, dark);
    c.set(x + 4, y + 1, snow);
  }
}

void dunes_draw(const cell_at& a) {
  for (int j = 2; j < a.h; j += a.big ? 4 : 3)
    a.c.line(a.x + (j % 3), a.y + j, a.x + a.w - 2, a.y + j - 1, col(190, 160, 90));
}

// A building of the big scale in its owner's colour o (od its outline).
void big_building_draw(const cell_at& a, int kind, uint32_t o, uint32_t od, uint32_t roof) {
  Canvas& c = a.c;
  const int x = a.x, y = a.y;
  auto house = [&](int hx, int hy, int hw, int hh) {
    c.rect(x + hx, y + hy, hw, hh, o);
    c.frame(x + hx, y + hy, hw, hh, od);
    c.line(x + hx + 1, y + hy + 1, x + hx + hw - 2, y + hy + 1, roof);
  };
  switch (kind) {
    case 0:  // big city: towers
      house(1, 4, 4, 7), house(5, 1, 5, 10), house(10, 3, 5, 8);
      for (int j = 3; j < 10; j += 2) c.set(x + 7, y + j, col(250, 240, 150));
      break;
    case 1:  // city: blocks
      house(1, 5, 5, 6), house(6, 3, 5, 8), house(11, 6, 4, 5);
      break;
    case 2:  // town: houses with roofs
      for (int k = 0; k < 3; ++k) {
        int hy = 6 + (k % 2) * 2;
        c.rect(x + 1 + k * 5, y + hy, 4, 4, o);
        c.triangle(x + k * 5, y + hy, x + 5 + k * 5, y + hy, x + 2 + k * 5, y + hy - 3, roof);
      }
      break;
    case 3:  // big factory: two saw-tooth halls and chimneys
      c.rect(x + 1, y + 6, 14, 5, o), c.frame(x + 1, y + 6, 14, 5, od);
      for (int k = 0; k < 4; ++k)
        c.triangle(x + 1 + k * 3, y + 6, x + 4 + k * 3, y + 6, x + 4 + k * 3, y + 3, roof);
      c.rect(x + 12, y, 2, 6, od), c.rect(x + 9, y + 1, 2, 5, od);
      break;
    case 4:  // factory: one hall and a chimney
      c.rect(x + 2, y + 6, 11, 5, o), c.frame(x + 2, y + 6, 11, 5, od);
      for (int k = 0; k < 2; ++k)
        c.triangle(x + 2 + k * 5, y + 6, x + 6 + k * 5, y + 6, x + 6 + k * 5, y + 3, roof);
      c.rect(x + 11, y + 1, 2, 5, od);
      break;
    case 5:  // refinery: tanks and a tower
      c.disc(x + 4, y + 7, 3, o), c.disc(x + 10, y + 8, 3, o);
      c.disc(x + 4, y + 7, 1, roof), c.disc(x + 10, y + 8, 1, roof);
      c.rect(x + 13, y + 1, 2, 9, od);
      break;
    case 6:  // airport: runway and hangar
      c.rect(x + 1, y + 7, 14, 3, col(90, 90, 96));
      for (int i = 2; i < 14; i += 3) c.set(x + i, y + 8, col(240, 240, 236));
      c.rect(x + 3, y + 2, 6, 4, o), c.frame(x + 3, y + 2, 6, 4, od);
      break;
    default:  // port: sheds and a crane by the pier
      c.rect(x + 2, y + 2, 6, 4, o), c.frame(x + 2, y + 2, 6, 4, od);
      c.line(x + 11, y + 1, x + 11, y + 6, od), c.line(x + 11, y + 1, x + 14, y + 1, od);
      break;
  }
}

// Buildings: 24 + 8 x owner + kind. The small scale shows one block in the owner's colour.
void building_draw(const cell_at& a) {
  Canvas& c = a.c;
  const int x = a.x, y = a.y, w = a.w, h = a.h;
  int owner = (a.code - 24) / 8, kind = (a.code - 24) % 8;
  uint32_t o = OWNER[owner], od = shade(o, 55), roof = mix(o, col(250, 250, 250), 30);
  if (kind == 7) {  // port: water and a pier
    c.rect(x, y + h / 2, w, h - h / 2, col(32, 84, 204));
    c.rect(x + 1, y + h / 2 - 1, w - 2, 2, col(150, 120, 80));
  }
  if (!a.big) {
    c.rect(x + 1, y + 1, 6, 4, o);
    c.frame(x + 1, y + 1, 6, 4, od);
    if (kind == 0) c.set(x + 4, y + 2, col(250, 250, 40));
    return;
  }
  big_building_draw(a, kind, o, od, roof);
}

// One terrain or building cell, w x h (16 x 12 or 8 x 6), at (x, y): its ground, then the
// pattern of its kind.
void cell_draw(Canvas& c, int x, int y, int w, int h, int code) {
  const cell_at a{c, x, y, w, h, code, w == 16, ground_of(code)};
  c.rect(x, y, w, h, a.g);
  switch (code) {
    case 0: break;
    case 1: a.dots(shade(a.g, 80), a.big ? 11 : 9); break;
    case 2:  // shore: grass with sand and shallow water
      a.dots(col(200, 190, 130), 5);
      a.dots(col(80, 150, 190), 7);
      break;
    case 3: furrows_draw(a); break;
    case 4:
    case 5:
    case 6:
    case 7: waves_draw(a); break;
    case 8:
    case 9:
    case 16:
    case 17: trees_draw(a); break;
    case 10:
    case 11:
    case 18:
    case 19: hills_draw(a); break;
    case 12:
    case 13:
    case 20:
    case 21: peaks_draw(a); break;
    case 14:
    case 15: dunes_draw(a); break;
    case 22:
    case 23:  // rough ground and rubble
      a.dots(col(100, 100, 96), 4);
      a.dots(col(190, 190, 180), 6);
      break;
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
  for (int n = 0; n < 64; ++n) {
    // Day cells first, then the same cells at night.
    Canvas day(16, 12, c.key), small(8, 6, c.key);
    cell_draw(day, 0, 0, 16, 12, n);
    cell_draw(small, 0, 0, 8, 6, n);
    for (int bank = 0; bank < 2; ++bank) {
      int m = n + 64 * bank;
      for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 16; ++i) {
          uint32_t p = day.get(i, j);
          c.set((m % 8) * 16 + i, (m / 8) * 12 + j, bank ? night(p) : p);
        }
      for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 8; ++i) {
          uint32_t p = small.get(i, j);
          c.set(136 + (m % 8) * 8 + i, (m / 8) * 8 + j, bank ? night(p) : p);
        }
    }
  }
  // 569-575: railway centre and its six directions at whole-map scale.
  c.set(136 + 3, 152 + 2, col(30, 30, 30));
  c.set(136 + 4, 152 + 2, col(30, 30, 30));
  for (int d = 0; d < 6; ++d) spokes(c, 136 + 8 * (d + 1), 152, 8, 6, 32 >> d, 0, col(30, 30, 30));
  // 640-644: frame, two spare marks, mark, cloud; 645-649 the same at detail scale.
  hex_outline(c, 136, 136, 8, 6, col(40, 40, 40));
  c.set(136 + 8 + 3, 136 + 2, col(250, 250, 250));
  c.set(136 + 16 + 3, 136 + 2, col(250, 40, 40));
  mark(c, 136 + 24, 136, 8, 6);
  cloud(c, 136 + 32, 136, 8, 6);
  hex_outline(c, 0, 192, 16, 12, col(40, 40, 40));
  c.disc(16 + 7, 192 + 5, 2, col(250, 250, 250));
  c.disc(32 + 7, 192 + 5, 2, col(250, 40, 40));
  mark(c, 48, 192, 16, 12);
  cloud(c, 64, 192, 16, 12);
}

void draw_roads8(Canvas& c) {
  for (int m = 0; m < 64; ++m) spokes(c, (m % 8) * 8, (m / 8) * 6, 8, 6, m, 0, col(150, 100, 50));
}

void draw_roads16(Canvas& c) {
  const uint32_t road = col(160, 110, 56), deck = col(150, 150, 150), rail = col(34, 34, 38);
  for (int k = 0; k < 48; ++k) {
    int x = (k % 8) * 16, y = (k / 8) * 12, v = k % 8, row = k / 8;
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
    int x = (k % 8) * 16, y = (k / 8) * 12;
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
  trail_marks_draw(c);  // sprites 132-143
  // The large and small hex cursors, cut in several heights from one picture.
  for (int t = 0; t < 2; ++t)
    hex_outline(c, t, 12 + t, 16 - 2 * t, 16 - 2 * t, t ? col(30, 30, 30) : col(250, 250, 40));
  hex_outline(c, 16, 12, 8, 8, col(250, 250, 40));
  c.set(19, 15, col(30, 30, 30));
  c.set(20, 16, col(30, 30, 30));
}

void draw_units(Canvas& c) {
  c.raw_rect(0, 0, c.w, c.h, HOLE);
  for (int icon = 0; icon < 48; ++icon) {
    stencil_icon(c, (icon % 8) * 16, (icon / 8) * 16, 16, 16, icon);
    stencil_icon(c, 128 + (icon % 8) * 16, (icon / 8) * 12, 16, 12, icon);
    stencil_icon(c, 256 + (icon % 8) * 8, 1 + (icon / 8) * 7, 8, 7, icon);
  }
}

}  // namespace

bool write_map_sheets(Kit& kit) {
  const SheetArt sheets[] = {{10, draw_hexchar}, {11, draw_a2hex},   {14, draw_units},
                             {15, draw_roads8},  {16, draw_roads16}, {17, draw_mount}};
  return sheets_write(kit, sheets, 6);
}

}  // namespace datakit
