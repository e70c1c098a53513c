// The five opening pictures: the title over a morning countryside, an airfield at dawn, a bomber
// formation above the clouds, a raid on a harbour coast and a fight at sunset. Skies are banded
// and dithered between bands, as the rest of the art is flat-shaded.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/font.h"
#include "sheets_canvas.h"

namespace datakit {

namespace {

constexpr uint32_t PICTURE_KEY = col(255, 0, 255);
constexpr double PI = 3.14159265358979;

uint32_t noise(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

const int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// A vertical gradient in `bands` flat bands, dithered where one band meets the next.
void sky(Canvas& c, int y0, int y1, uint32_t top, uint32_t bottom, int bands) {
  for (int y = y0; y < y1; ++y) {
    int t = (y - y0) * bands * 16 / std::max(1, y1 - y0);
    for (int x = 0; x < c.w; ++x) {
      int band = t / 16, frac = t % 16;
      if (frac > BAYER[y & 3][x & 3]) ++band;
      if (band > bands) band = bands;
      c.set(x, y, mix(top, bottom, band * 100 / bands));
    }
  }
}

// A filled polygon (convex pieces only), as a fan of triangles.
void poly(Canvas& c, const double* xy, int n, uint32_t colour) {
  for (int i = 1; i + 1 < n; ++i)
    c.triangle(static_cast<int>(std::lround(xy[0])), static_cast<int>(std::lround(xy[1])),
               static_cast<int>(std::lround(xy[2 * i])),
               static_cast<int>(std::lround(xy[2 * i + 1])),
               static_cast<int>(std::lround(xy[2 * i + 2])),
               static_cast<int>(std::lround(xy[2 * i + 3])), colour);
}

// Points given around (0, 0), scaled, turned by angle (radians) and moved to (x, y).
struct Place {
  double x, y, scale, angle;
  bool flip;  // mirrored left to right
};

void shape(Canvas& c, const Place& p, std::initializer_list<double> pts, uint32_t colour) {
  double xy[24];
  int n = 0;
  const double cs = std::cos(p.angle), sn = std::sin(p.angle);
  auto it = pts.begin();
  while (it != pts.end() && n < 12) {
    double px = *it++;
    double py = *it++;
    if (p.flip) px = -px;
    xy[2 * n] = p.x + (px * cs - py * sn) * p.scale;
    xy[2 * n + 1] = p.y + (px * sn + py * cs) * p.scale;
    ++n;
  }
  poly(c, xy, n, colour);
}

// A single-engined fighter seen from the side, nose towards +x (or -x when flipped), 1 unit is
// about a metre.
void fighter_side(Canvas& c, const Place& p, uint32_t body, uint32_t mark) {
  uint32_t dark = shade(body, 60), light = mix(body, col(250, 250, 240), 35);
  shape(c, p, {-5.0, -0.4, 4.2, -0.7, 4.6, 0.0, 4.2, 0.7, -5.0, 0.2}, body);     // fuselage
  shape(c, p, {-5.0, 0.2, -0.5, 0.7, 3.6, 0.7, 4.2, 0.7}, dark);                 // belly
  shape(c, p, {-5.0, -0.4, -4.6, -2.2, -3.8, -2.2, -3.0, -0.5}, body);           // fin
  shape(c, p, {-5.0, -0.1, -3.2, -0.1, -3.6, 0.3, -5.0, 0.3}, dark);             // tailplane
  shape(c, p, {-0.8, 0.3, 2.4, 0.3, 2.6, 0.7, -1.4, 0.8}, dark);                 // wing root
  shape(c, p, {0.2, -0.7, 0.8, -1.3, 2.0, -1.3, 2.6, -0.7}, col(70, 110, 150));  // canopy
  shape(c, p, {0.9, -1.25, 1.6, -1.25, 1.9, -0.9, 1.0, -0.9}, col(200, 225, 240));
  shape(c, p, {-4.0, -0.45, 3.8, -0.7, 3.8, -0.55, -4.0, -0.3}, light);  // sunlit back
  // The spinning propeller as a pale disc edge.
  shape(c, p, {4.6, -1.8, 4.8, -1.8, 4.8, 1.8, 4.6, 1.8}, mix(body, col(220, 220, 220), 70));
  const double mx = p.flip ? 2.0 : -2.0;
  const double cs = std::cos(p.angle), sn = std::sin(p.angle);
  int cx = static_cast<int>(p.x + (mx * cs - 0.0 * sn) * p.scale);
  int cy = static_cast<int>(p.y + (mx * sn + 0.0 * cs) * p.scale);
  int r = std::max(1, static_cast<int>(p.scale * 0.45));
  c.disc(cx, cy, r, col(240, 240, 236));
  c.disc(cx, cy, std::max(0, r - 1), mark);
}

// A fighter seen from above or below, nose up before turning.
void fighter_top(Canvas& c, const Place& p, uint32_t body, uint32_t mark) {
  uint32_t dark = shade(body, 70);
  shape(c, p, {-6.0, -0.9, 6.0, -0.9, 5.6, 0.9, -5.6, 0.9}, body);  // wings
  shape(c, p, {-0.6, -4.6, 0.6, -4.6, 0.8, 4.4, -0.8, 4.4}, body);  // fuselage
  shape(c, p, {-2.3, 3.6, 2.3, 3.6, 2.1, 4.4, -2.1, 4.4}, dark);    // tailplane
  shape(c, p, {-0.3, -1.6, 0.3, -1.6, 0.3, -0.2, -0.3, -0.2}, col(70, 110, 150));
  shape(c, p, {-4.2, -0.5, -3.4, -0.5, -3.4, 0.3, -4.2, 0.3}, mark);
  shape(c, p, {3.4, -0.5, 4.2, -0.5, 4.2, 0.3, 3.4, 0.3}, mark);
}

// A four-engined bomber from above, nose up before turning.
void bomber_top(Canvas& c, const Place& p, uint32_t body, uint32_t mark) {
  uint32_t dark = shade(body, 65);
  shape(c, p, {-15.0, -1.2, 15.0, -1.2, 14.0, 1.0, -14.0, 1.0}, body);
  shape(c, p, {-1.2, -8.5, 1.2, -8.5, 1.0, 10.0, -1.0, 10.0}, body);
  shape(c, p, {-5.0, 8.4, 5.0, 8.4, 4.6, 10.0, -4.6, 10.0}, dark);
  for (double ex : {-8.5, -4.5, 4.5, 8.5})
    shape(c, p, {ex - 0.6, -3.0, ex + 0.6, -3.0, ex + 0.6, 0.0, ex - 0.6, 0.0}, dark);
  shape(c, p, {-0.6, -8.4, 0.6, -8.4, 0.6, -6.8, -0.6, -6.8}, col(90, 130, 170));
  shape(c, p, {-12.0, -0.8, -10.6, -0.8, -10.6, 0.6, -12.0, 0.6}, mark);
  shape(c, p, {10.6, -0.8, 12.0, -0.8, 12.0, 0.6, 10.6, 0.6}, mark);
}

// Darkens what lies under the marks of `marks` (anything not in its key colour).
void shadow_cast(Canvas& c, const Canvas& marks, int percent) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (marks.get(x, y) != marks.key) c.set(x, y, shade(c.get(x, y), percent));
}

// A puffy cloud: discs lit from above, a flat greyer base.
void cloud(Canvas& c, int x, int y, int w, int seed, uint32_t lit, uint32_t shadow) {
  for (int i = 0; i < w / 6; ++i) {
    int dx = static_cast<int>(noise(i, 1, seed) % static_cast<uint32_t>(w)) - w / 2;
    int r = 6 + static_cast<int>(noise(i, 2, seed) % 10);
    int dy = -static_cast<int>(noise(i, 3, seed) % 8) - r / 3;
    c.disc(x + dx, y + dy + 2, r, shadow);
  }
  for (int i = 0; i < w / 6; ++i) {
    int dx = static_cast<int>(noise(i, 1, seed) % static_cast<uint32_t>(w)) - w / 2;
    int r = 6 + static_cast<int>(noise(i, 2, seed) % 10);
    int dy = -static_cast<int>(noise(i, 3, seed) % 8) - r / 3;
    c.disc(x + dx, y + dy - 1, r - 2, lit);
  }
  c.rect(x - w / 2 - 4, y + 4, w + 8, 3, shadow);
}

// A ridge of hills between y_top and the baseline, filled down to the baseline.
void ridge(Canvas& c, int base, int height, double freq, int seed, uint32_t fill, uint32_t crest) {
  for (int x = 0; x < c.w; ++x) {
    double v = std::sin(x * freq + seed) * 0.5 + std::sin(x * freq * 2.7 + seed * 3) * 0.3 +
               std::sin(x * freq * 6.1 + seed * 7) * 0.2;
    int top = base - static_cast<int>(height * (0.55 + 0.45 * v));
    for (int y = top; y < base; ++y) c.set(x, y, y < top + 2 ? crest : fill);
  }
}

// Fields in perspective from the horizon to the bottom edge.
void fields(Canvas& c, int horizon, int seed) {
  const uint32_t tones[5] = {col(96, 150, 64), col(120, 168, 72), col(168, 160, 84),
                             col(80, 128, 60), col(140, 170, 90)};
  int y = horizon;
  int row = 0;
  while (y < c.h) {
    int h = 3 + row * row / 3 + row;
    int cols = 6 + 30 / (row + 1);
    for (int x = 0; x < c.w;) {
      int w = c.w / cols + static_cast<int>(noise(x, row, seed) % 40);
      uint32_t t = tones[noise(x, row + 7, seed) % 5];
      // Furrows in the near fields.
      for (int j = 0; j < h && y + j < c.h; ++j)
        for (int i = 0; i < w && x + i < c.w; ++i) {
          uint32_t px = t;
          if (row > 3 && ((i + j * 2) % 7 == 0)) px = shade(t, 88);
          c.set(x + i, y + j, px);
        }
      // Hedge along the field's top.
      c.rect(x, y, w, 1, col(50, 92, 44));
      c.rect(x, y, 1, h, col(56, 100, 48));
      x += w;
    }
    y += h;
    ++row;
  }
}

void house(Canvas& c, int x, int y, int s, uint32_t roof) {
  c.rect(x, y, 3 * s, 2 * s, col(226, 218, 196));
  c.triangle(x - 1, y, x + 3 * s, y, x + 3 * s / 2, y - s - 1, roof);
  c.rect(x + s, y + s, std::max(1, s / 2), s, col(90, 70, 50));
}

// Large letters from the game's 8 x 16 font, scale times as big.
void big_text(Canvas& c, int x, int y, const char* s, int scale, uint32_t colour, uint32_t edge) {
  for (int pass = 0; pass < 2; ++pass) {
    int cx = x;
    for (const char* p = s; *p; ++p) {
      const vk::platform::Glyph* g = vk::platform::font_glyph(static_cast<uint8_t>(*p));
      if (g) {
        for (int j = 0; j < 16; ++j)
          for (int i = 0; i < 8; ++i)
            if (g->rows[j] & (0x8000 >> i)) {
              if (pass == 0)
                c.rect(cx + i * scale + 1, y + j * scale + 1, scale + 1, scale + 1, edge);
              else
                c.rect(cx + i * scale, y + j * scale, scale, scale, colour);
            }
      }
      cx += 8 * scale;
    }
  }
}

void sun(Canvas& c, int x, int y, int r, uint32_t core, uint32_t glow) {
  c.disc(x, y, r + 6, mix(glow, core, 30));
  c.disc(x, y, r + 3, mix(glow, core, 60));
  c.disc(x, y, r, core);
}

// opning1: the title column and a morning over farmland with a patrol of three fighters.
void title_picture(Canvas& c) {
  c.rect(0, 0, c.w, c.h, col(92, 124, 120));
  // The countryside, across the whole page; the title panel covers the left column.
  sky(c, 0, 230, col(70, 120, 200), col(232, 226, 190), 9);
  sun(c, 520, 96, 14, col(255, 250, 220), col(250, 220, 150));
  cloud(c, 260, 70, 120, 3, col(250, 250, 246), col(200, 206, 220));
  cloud(c, 600, 150, 90, 5, col(250, 248, 240), col(206, 206, 214));
  cloud(c, 420, 180, 60, 9, col(250, 246, 236), col(214, 206, 206));
  ridge(c, 232, 34, 0.012, 1, col(128, 146, 176), col(160, 176, 200));
  ridge(c, 240, 22, 0.02, 4, col(92, 124, 120), col(112, 140, 128));
  fields(c, 240, 11);
  // A river winding towards the viewer.
  for (int y = 240; y < 400; ++y) {
    double t = (y - 240) / 160.0;
    int cx = 420 + static_cast<int>(std::sin(t * 5.0) * 60 * t) - static_cast<int>(t * 80);
    int w = 2 + static_cast<int>(t * 26);
    for (int i = -w; i <= w; ++i)
      c.set(cx + i, y, (i + y) % 9 == 0 ? col(150, 200, 230) : col(70, 140, 200));
    c.set(cx - w - 1, y, col(200, 190, 130));
    c.set(cx + w + 1, y, col(200, 190, 130));
  }
  // A village by the river.
  const int houses[][3] = {{300, 262, 2}, {312, 266, 2}, {326, 260, 2}, {292, 276, 3},
                           {318, 282, 3}, {540, 300, 4}, {560, 310, 4}, {250, 330, 5}};
  for (const auto& h : houses) house(c, h[0], h[1], h[2], col(170, 70, 50));
  // A patrol in echelon, climbing gently, with faint trails.
  const int patrol[][3] = {{300, 126, 9}, {356, 150, 8}, {408, 172, 7}};
  for (const auto& f : patrol) {
    for (int i = 0; i < 90; i += 2) c.set(f[0] - 40 - i, f[1] + 3 + i / 12, col(236, 240, 246));
    fighter_side(c,
                 Place{static_cast<double>(f[0]), static_cast<double>(f[1]),
                       static_cast<double>(f[2]), -0.12, false},
                 col(110, 124, 86), col(200, 30, 30));
  }

  // The title column.
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 160; ++x) {
      int band = y * 6 / 400;
      if (((y * 6) % 400) * 16 / 400 > BAYER[y & 3][x & 3]) ++band;
      c.set(x, y, mix(col(10, 16, 50), col(30, 50, 110), band * 100 / 6));
    }
  c.frame(4, 4, 152, 392, col(200, 180, 110));
  c.frame(6, 6, 148, 388, col(120, 100, 60));
  // The emblem: a roundel with spread wings.
  const int ex = 80, ey = 90;
  for (int k = 0; k < 5; ++k) {
    int len = 58 - k * 9;
    int yy = ey - 6 + k * 5;
    c.thick_line(ex - 14, yy, ex - 14 - len, yy - 10 + k * 2, 1, col(220, 200, 130));
    c.thick_line(ex + 14, yy, ex + 14 + len, yy - 10 + k * 2, 1, col(220, 200, 130));
  }
  c.disc(ex, ey, 18, col(220, 200, 130));
  c.disc(ex, ey, 15, col(30, 50, 140));
  c.disc(ex, ey, 10, col(240, 240, 236));
  c.disc(ex, ey, 6, col(200, 30, 30));
  big_text(c, 80 - 7 * 8, 140, "VELKORA", 2, col(250, 236, 170), col(20, 20, 40));
  big_text(c, 80 - 7 * 4, 186, "AIR WAR", 1, col(200, 200, 216), col(10, 10, 30));
  big_text(c, 80 - 8 * 4, 204, "STRATEGY", 1, col(200, 200, 216), col(10, 10, 30));
  // A small fighter climbing away under the title.
  fighter_side(c, Place{80, 262, 6, -0.5, false}, col(150, 156, 140), col(200, 30, 30));
  for (int i = 0; i < 24; ++i) c.set(80 - 26 - i, 262 + 14 + i / 2, col(150, 160, 200));
}

// opning2: an airfield at dawn, hangars and a parked line against a red sky.
void airfield_picture(Canvas& c) {
  sky(c, 0, 260, col(24, 24, 70), col(250, 150, 70), 10);
  sun(c, 330, 262, 26, col(255, 236, 160), col(250, 130, 60));
  for (int i = 0; i < 4; ++i)
    c.rect(20 + i * 110, 140 + i * 18, 140 - i * 10, 3,
           mix(col(130, 60, 90), col(250, 170, 110), i * 25));
  // The ground: dark grass with the first light on it.
  sky(c, 260, 400, col(52, 56, 40), col(30, 36, 24), 4);
  // Hangars and the tower in silhouette.
  const uint32_t sil = col(26, 20, 34), rim = col(210, 120, 70);
  for (int h = 0; h < 3; ++h) {
    int x = 20 + h * 96, w = 86, top = 206;
    for (int i = 0; i < w; ++i) {
      double t = (i - w / 2.0) / (w / 2.0);
      int y = top + static_cast<int>(t * t * 26);
      for (int yy = y; yy < 262; ++yy) c.set(x + i, yy, sil);
      c.set(x + i, y, rim);
    }
    c.rect(x + 14, 236, w - 28, 26, col(60, 44, 40));
    for (int i = x + 16; i < x + w - 16; i += 6) c.rect(i, 238, 1, 24, col(40, 30, 30));
  }
  c.rect(330 + 60, 170, 14, 92, sil);
  c.rect(330 + 54, 160, 26, 12, sil);
  c.rect(330 + 56, 163, 22, 5, col(250, 210, 120));
  c.line(330 + 67, 160, 330 + 67, 140, sil);
  // A windsock.
  c.line(460, 262, 460, 222, sil);
  c.triangle(460, 222, 460, 230, 476, 228, col(230, 110, 40));
  // The runway running away towards the sun.
  for (int y = 262; y < 400; ++y) {
    double t = (y - 262) / 138.0;
    int half = 20 + static_cast<int>(t * 200);
    int cx = 300;
    for (int x = cx - half; x <= cx + half; ++x)
      c.set(x, y, mix(col(80, 72, 76), col(120, 100, 90), 40));
    c.set(cx - half, y, col(200, 160, 120));
    c.set(cx + half, y, col(200, 160, 120));
    if (static_cast<int>(std::sqrt(t) * 30) % 3 == 0)
      for (int x = -1 - static_cast<int>(t * 3); x <= 1 + static_cast<int>(t * 3); ++x)
        c.set(cx + x, y, col(230, 220, 200));
  }
  // The parked line: fighters facing the runway, lit from behind.
  const int parked[][3] = {
      {70, 300, 6}, {120, 324, 7}, {180, 356, 9}, {410, 298, 6}, {440, 330, 8}};
  for (const auto& p : parked) {
    bool left = p[0] > 300;
    Place pl{static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2]), 0.14,
             left};
    fighter_side(c, pl, col(58, 54, 50), col(150, 40, 40));
    c.rect(p[0] - p[2] * 3, p[1] + p[2], p[2] * 6, 2, col(20, 20, 16));
  }
  // A fighter taking off into the sunrise.
  fighter_side(c, Place{250, 200, 5, -0.2, false}, col(40, 34, 40), col(180, 50, 40));
}

// opning3: a bomber formation over a sea of cloud, escorts above.
void formation_picture(Canvas& c) {
  sky(c, 0, 400, col(40, 86, 170), col(150, 190, 230), 8);
  // The cloud deck below, in rows that grow towards the viewer.
  for (int row = 0; row < 9; ++row) {
    int y = 280 + row * row + row * 6;
    for (int x = -40; x < c.w + 60; x += 50 + row * 12)
      cloud(c, x + static_cast<int>(noise(x, row, 2) % 30), y, 70 + row * 14, row * 31 + x,
            col(250, 250, 252), col(186, 198, 220));
  }
  // A vee of seven flying to the right and a little up, the leader at its point.
  const double a = -0.25, dx = std::cos(a), dy = std::sin(a);
  const double turn = std::atan2(dx, -dy);
  const double lx = 390, ly = 120;
  double at[7][2] = {{lx, ly}};
  for (int k = 1; k <= 3; ++k) {
    const double back = 36.0 * k, side = 34.0 * k;
    at[2 * k - 1][0] = lx - back * dx + side * dy;
    at[2 * k - 1][1] = ly - back * dy - side * dx;
    at[2 * k][0] = lx - back * dx - side * dy;
    at[2 * k][1] = ly - back * dy + side * dx;
  }
  // Their shadows fall on the cloud tops only.
  Canvas shadows(c.w, c.h, PICTURE_KEY);
  for (const auto& b : at)
    bomber_top(shadows, Place{b[0] - 60.0, b[1] + 200.0, 1.1, turn, false}, col(1, 1, 1),
               col(1, 1, 1));
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const uint32_t under = c.get(x, y);
      if (shadows.get(x, y) != PICTURE_KEY && (under & 0xFF) > 200 && ((under >> 16) & 0xFF) > 170)
        c.set(x, y, mix(under, col(120, 136, 176), 45));
    }
  for (const auto& b : at)
    bomber_top(c, Place{b[0], b[1], 1.35, turn, false}, col(150, 152, 140), col(30, 50, 150));
  // Escorts weaving above.
  const int esc[][2] = {{150, 50}, {190, 74}, {70, 190}, {40, 214}};
  for (const auto& e : esc)
    fighter_top(
        c, Place{static_cast<double>(e[0]), static_cast<double>(e[1]), 2.0, PI / 2 - 0.8, false},
        col(120, 130, 100), col(30, 50, 150));
  for (const auto& e : esc)
    for (int i = 4; i < 50; i += 2) c.set(e[0] - i, e[1] + i * 3 / 4 + 6, col(230, 236, 246));
}

// opning4: a raid on a harbour coast, seen from above: surf, quays, fires and the attackers.
void raid_picture(Canvas& c) {
  // The coastline runs from the top right to the bottom left.
  auto coast = [](int y) { return 300 - y * 2 / 3 + static_cast<int>(std::sin(y * 0.05) * 12); };
  for (int y = 0; y < c.h; ++y) {
    int cx = coast(y);
    for (int x = 0; x < c.w; ++x) {
      uint32_t px;
      if (x < cx - 14) {
        bool wave = noise(x / 6, y / 2, 4) % 9 == 0;
        px = wave ? col(90, 150, 200) : mix(col(30, 70, 150), col(40, 100, 170), (x * 100) / c.w);
      } else if (x < cx - 6) {
        px = (x + y) % 5 == 0 ? col(230, 240, 250) : col(90, 170, 200);  // surf
      } else if (x < cx) {
        px = col(220, 204, 150);  // sand
      } else {
        int n = static_cast<int>(noise(x / 16, y / 16, 8) % 3);
        px = n == 0 ? col(96, 142, 70) : n == 1 ? col(110, 150, 76) : col(130, 160, 90);
      }
      c.set(x, y, px);
    }
  }
  // The town: blocks along a grid of streets behind the quays.
  for (int by = 10; by < 400; by += 26)
    for (int bx = coast(by) + 20; bx < c.w; bx += 30) {
      if (noise(bx, by, 3) % 4 == 0) continue;
      c.rect(bx, by, 22, 18, col(180, 170, 160));
      c.rect(bx + 2, by + 2, 18, 6, col(160, 80, 60));
      c.rect(bx, by + 18, 22, 1, col(90, 86, 80));
    }
  // Quays and ships.
  for (int q = 0; q < 3; ++q) {
    int y = 110 + q * 90;
    int x = coast(y);
    c.rect(x - 70, y, 64, 10, col(150, 150, 146));
    Place ship{static_cast<double>(x - 40), static_cast<double>(y + 20), 3.0, 0.0, false};
    shape(c, ship, {-12.0, -2.0, 10.0, -2.0, 13.0, 0.0, 10.0, 2.0, -12.0, 2.0}, col(100, 104, 110));
    shape(c, ship, {-4.0, -1.2, 2.0, -1.2, 2.0, 1.2, -4.0, 1.2}, col(160, 160, 164));
  }
  // Fires and smoke where the bombs fell, drifting off to sea.
  const int hits[][2] = {{330, 120}, {360, 150}, {300, 200}, {410, 90}, {250, 260}};
  for (const auto& h : hits) {
    for (int k = 10; k >= 0; --k)
      c.disc(h[0] - k * 9, h[1] + k * 3, 6 + k, mix(col(60, 56, 56), col(150, 146, 140), k * 8));
    c.disc(h[0], h[1], 9, col(240, 120, 30));
    c.disc(h[0], h[1], 5, col(255, 230, 120));
  }
  // Flak bursts over the harbour.
  const int flak[][2] = {{120, 60}, {180, 110}, {90, 180}, {220, 40}, {150, 240}, {60, 300}};
  for (const auto& f : flak) {
    c.disc(f[0], f[1], 8, col(40, 36, 36));
    c.disc(f[0] + 4, f[1] - 3, 5, col(70, 66, 64));
    c.disc(f[0] - 1, f[1] + 1, 2, col(240, 150, 50));
  }
  // The attackers coming in from the sea, their shadows on the water and the beach.
  const int planes[][2] = {{110, 250}, {160, 300}, {70, 310}, {120, 360}};
  Canvas shadows(c.w, c.h, PICTURE_KEY);
  for (const auto& p : planes)
    fighter_top(shadows, Place{p[0] + 30.0, p[1] + 36.0, 3.0, 0.9, false}, col(1, 1, 1),
                col(1, 1, 1));
  shadow_cast(c, shadows, 55);
  for (const auto& p : planes)
    fighter_top(c, Place{static_cast<double>(p[0]), static_cast<double>(p[1]), 3.4, 0.9, false},
                col(176, 184, 160), col(200, 30, 30));
}

// opning5: a fight at sunset over the sea, tracer and a burning loser.
void dogfight_picture(Canvas& c) {
  sky(c, 0, 290, col(60, 30, 80), col(250, 160, 60), 11);
  sun(c, 120, 270, 34, col(255, 230, 140), col(250, 110, 50));
  for (int i = 0; i < 6; ++i) {
    int y = 60 + i * 34, x = static_cast<int>(noise(i, 0, 5) % 300);
    c.rect(x, y, 120 + i * 20, 4, mix(col(100, 50, 90), col(240, 130, 80), i * 16));
    c.rect(x + 30, y + 4, 80 + i * 10, 2, mix(col(90, 40, 80), col(220, 110, 70), i * 16));
  }
  // The sea with the sun's path on it.
  sky(c, 290, 400, col(110, 60, 70), col(30, 20, 50), 5);
  for (int y = 292; y < 400; y += 3) {
    int w = 10 + (y - 290) / 2;
    for (int x = 120 - w; x < 120 + w; x += 2)
      if (noise(x, y, 1) % 3 == 0) c.set(x, y, col(255, 200, 110));
  }
  // The loser, trailing smoke and fire as it falls.
  for (int k = 0; k < 24; ++k) {
    int x = 170 + k * 5, y = 210 - k * 4 + static_cast<int>(std::sin(k * 0.6) * 3);
    c.disc(x, y, 2 + k / 6, mix(col(40, 34, 40), col(100, 90, 96), k * 2));
  }
  c.disc(166, 214, 5, col(250, 150, 40));
  fighter_side(c, Place{160, 222, 6, 0.75, true}, col(90, 96, 70), col(240, 240, 236));
  // The winner pulling through, tracer ahead of it.
  fighter_side(c, Place{390, 190, 8, -0.15, true}, col(70, 80, 100), col(200, 30, 30));
  for (int t = 0; t < 6; ++t) {
    int x = 340 - t * 22, y = 196 + t * 2;
    c.line(x, y, x - 9, y + 1, col(255, 240, 160));
  }
  // A wingman far off.
  fighter_side(c, Place{420, 60, 4, 0.1, true}, col(60, 70, 90), col(200, 30, 30));
}

}  // namespace

bool write_opening_pictures(Kit& kit) {
  struct Picture {
    const char* name;
    int width;
    void (*draw)(Canvas&);
  };
  const Picture pictures[] = {{"opning1", 640, title_picture},
                              {"opning2", 480, airfield_picture},
                              {"opning3", 480, formation_picture},
                              {"opning4", 480, raid_picture},
                              {"opning5", 480, dogfight_picture}};
  for (const Picture& p : pictures) {
    Canvas c(p.width, 400, PICTURE_KEY);
    p.draw(c);
    if (!write_bmp24(kit, std::string("vlk_bmp16/") + p.name + ".bmp", c)) return false;
  }
  return true;
}

}  // namespace datakit
