// Sheets of the battle views: the ground chips of the ground scenes (a day bank and three
// night banks that differ only a little), and the explosions, smoke, fire and tracers.
#include <cmath>

#include "sheets_canvas.h"

namespace datakit {

namespace {

const uint32_t GRASS = col(92, 150, 70), FIELD = col(170, 160, 80), ROAD = col(120, 110, 100);
const uint32_t ROOF = col(170, 70, 50), WALL = col(200, 190, 170), WATER = col(40, 90, 180);
const uint32_t SAND = col(220, 200, 130), ROCK = col(130, 120, 110), TREE = col(30, 90, 40);
const uint32_t CONCRETE = col(160, 160, 156), STEEL = col(80, 84, 90);

void grass(Canvas& c, int x, int y, int n, uint32_t g) {
  c.rect(x, y, 40, 40, g);
  for (int j = 0; j < 40; ++j)
    for (int i = 0; i < 40; ++i)
      if ((i * 31 + j * 17 + n * 7) % 23 == 0) c.set(x + i, y + j, shade(g, 80));
}

void gun(Canvas& c, int x, int y, int variant) {
  grass(c, x, y, variant, GRASS);
  c.disc(x + 20, y + 22, 12, col(140, 130, 100));  // sandbag ring
  c.disc(x + 20, y + 22, 9, col(90, 100, 70));
  c.disc(x + 20, y + 22, 5, STEEL);
  int ex = variant == 1 ? 34 : variant == 2 ? 8 : 30, ey = variant == 2 ? 8 : 6;
  c.thick_line(x + 20, y + 22, x + ex, y + ey, 1, col(50, 52, 58));
}

// Chip n (0-130) of the ground scenes, seen from above.
void chip(Canvas& c, int x, int y, int n) {
  int v = n % 10;
  if (n == 89 || n == 120 || n == 126) {
    gun(c, x, y, n == 89 ? 0 : n == 120 ? 1 : 2);
    return;
  }
  if (n < 10) {  // meadow
    grass(c, x, y, n, mix(GRASS, col(120, 170, 60), v * 6));
  } else if (n < 20) {  // fields
    c.rect(x, y, 40, 40, FIELD);
    for (int j = v % 3; j < 40; j += 4) c.line(x, y + j, x + 39, y + j, shade(FIELD, 75));
    if (v >= 5) c.rect(x, y, 40, 40 / 2, mix(FIELD, GRASS, 50));
  } else if (n < 30) {  // roads
    grass(c, x, y, n, GRASS);
    bool h = v % 2 == 0 || v >= 6, vert = v % 2 == 1 || v >= 6;
    if (h) c.rect(x, y + 15, 40, 10, ROAD);
    if (vert) c.rect(x + 15, y, 10, 40, ROAD);
    if (h)
      for (int i = 2; i < 40; i += 8) c.line(x + i, y + 20, x + i + 3, y + 20, col(230, 220, 150));
  } else if (n < 40) {  // houses
    grass(c, x, y, n, GRASS);
    int bw = 16 + v, bh = 14 + v / 2;
    c.rect(x + 20 - bw / 2, y + 20 - bh / 2, bw, bh, v % 3 ? ROOF : col(100, 100, 110));
    c.line(x + 20 - bw / 2, y + 20, x + 20 + bw / 2 - 1, y + 20, shade(ROOF, 60));
    c.rect(x + 4, y + 32, 6, 6, TREE);
  } else if (n < 50) {  // town blocks
    c.rect(x, y, 40, 40, CONCRETE);
    for (int k = 0; k < 4; ++k)
      c.rect(x + 2 + (k % 2) * 20, y + 2 + (k / 2) * 20, 16, 16, k == v % 4 ? ROOF : WALL);
  } else if (n < 60) {  // factory
    c.rect(x, y, 40, 40, CONCRETE);
    c.rect(x + 2, y + 8, 36, 28, col(120, 110, 100));
    for (int k = 0; k < 4; ++k)
      c.line(x + 2 + 9 * k, y + 8, x + 2 + 9 * k, y + 35, col(200, 200, 190));
    if (v % 2) c.disc(x + 32, y + 6, 4, STEEL);
  } else if (n < 70) {  // airfield
    c.rect(x, y, 40, 40, mix(GRASS, CONCRETE, 30));
    if (v < 5) {
      c.rect(x, y + 10, 40, 20, CONCRETE);
      for (int i = 2; i < 40; i += 10) c.rect(x + i, y + 19, 5, 2, col(240, 240, 236));
    } else {
      c.rect(x + 4, y + 6, 32, 28, col(110, 116, 100));
      c.ellipse(x + 20, y + 8, 16, 4, col(140, 146, 130));
    }
  } else if (n < 80) {  // water and coast
    c.rect(x, y, 40, 40, WATER);
    if (v >= 3) c.rect(x, y, 40, 6 + v * 2, SAND);
    for (int j = 14; j < 40; j += 8)
      c.line(x + (j % 5), y + j, x + 12 + (j % 5), y + j, col(120, 170, 230));
  } else if (n < 90) {  // woods
    grass(c, x, y, n, col(60, 120, 56));
    for (int k = 0; k < 5 + v % 3; ++k)
      c.disc(x + 6 + (k * 13) % 30, y + 6 + (k * 7) % 28, 5, shade(TREE, 90 + k * 5));
  } else if (n < 100) {  // sand
    c.rect(x, y, 40, 40, SAND);
    for (int j = 4; j < 40; j += 7) c.line(x, y + j, x + 39, y + j + (v % 3) - 1, shade(SAND, 85));
  } else if (n < 110) {  // rocks
    c.rect(x, y, 40, 40, mix(ROCK, GRASS, 20));
    for (int k = 0; k < 4; ++k)
      c.ellipse(x + 8 + (k * 11) % 26, y + 8 + (k * 9) % 26, 5, 3, shade(ROCK, 80 + k * 8));
  } else if (n < 120) {  // harbour
    c.rect(x, y, 40, 40, WATER);
    c.rect(x, y, 40, 12, CONCRETE);
    if (v % 2) c.rect(x + 16, y + 12, 8, 24, col(150, 120, 80));
    if (v >= 6) c.ellipse(x + 20, y + 28, 12, 4, STEEL);
  } else {  // bunkers, tanks and ruins
    grass(c, x, y, n, mix(GRASS, ROCK, 40));
    if (n < 126) {
      c.disc(x + 20, y + 20, 10, CONCRETE);
      c.disc(x + 20, y + 20, 4, STEEL);
    } else {
      c.rect(x + 8, y + 10, 24, 20, col(90, 80, 70));
      c.disc(x + 20, y + 20, 6, col(40, 36, 30));
    }
  }
}

uint32_t night_bank(uint32_t p, int bank) {
  // Three nights: moonlit, darker, and darker with a blue cast.
  const int lum[3] = {48, 42, 45};
  const int blue[3] = {18, 22, 30};
  return mix(shade(p, lum[bank]), col(10, 20, 70), blue[bank]);
}

void fireball(Canvas& c, int x, int y, int size, int frame, int frames) {
  int cx = x + size / 2, cy = y + size / 2;
  int r = size / 2 - 1;
  int grow = r * (frame + 2) / (frames + 1);
  uint32_t outer = frame * 2 >= frames ? col(110, 100, 96) : col(230, 110, 30);
  c.disc(cx, cy, grow, outer);
  if (frame < frames - 1) c.disc(cx, cy, grow * 2 / 3, col(250, 190, 40));
  if (frame < frames / 2 + 1) c.disc(cx, cy, grow / 3, col(255, 250, 200));
  for (int k = 0; k < 6; ++k) {
    double a = k * 1.047 + frame * 0.4;
    c.disc(cx + static_cast<int>(std::cos(a) * grow * 0.8),
           cy + static_cast<int>(std::sin(a) * grow * 0.8), grow / 4, outer);
  }
}

void draw_bom(Canvas& c) {
  // 2268-2274, 2305-2311, 2312-2318: falling bomb frames on day sky, night sky and water.
  const uint32_t skies[3] = {col(130, 180, 230), col(20, 30, 70), col(40, 90, 180)};
  const int rows[3] = {0, 32, 64};
  for (int b = 0; b < 3; ++b)
    for (int k = 0; k < 7; ++k) {
      int x = 200 + 24 * k, y = rows[b];
      c.rect(x, y, 24, 16, skies[b]);
      if (b < 2) {
        int by = 2 + k;
        c.ellipse(x + 12, y + by + 2, 2, 3, col(60, 64, 70));
        c.line(x + 10, y + by - 1, x + 14, y + by - 1, col(60, 64, 70));
      } else {
        c.ellipse(x + 12, y + 12, 2 + k, 1 + k / 3, col(220, 235, 250));
        if (k > 1) c.rect(x + 11, y + 11 - k, 3, k, col(200, 220, 245));
      }
    }
  for (int k = 0; k < 6; ++k) fireball(c, 32 * k, 0, 32, k, 6);
  for (int k = 0; k < 5; ++k) fireball(c, 16 * k, 64, 16, k, 5);
  for (int k = 0; k < 3; ++k) {  // smoke
    int x = 32 * k;
    for (int p = 0; p < 4; ++p)
      c.disc(x + 10 + p * 4, 96 + 22 - p * 4, 6 + k, shade(col(140, 136, 130), 100 - p * 8));
  }
  for (int k = 0; k < 5; ++k) {  // fire
    int x = 32 * k;
    c.triangle(x + 6, 190, x + 16, 164 + k, x + 26, 190, col(230, 90, 20));
    c.triangle(x + 10, 190, x + 16, 172 + k, x + 22, 190, col(250, 200, 40));
  }
  for (int k = 0; k < 5; ++k) fireball(c, 48 * k, 224, 48, k, 5);
  for (int k = 0; k < 2; ++k)  // smoke trails
    for (int i = 0; i < 48; i += 3)
      c.disc(i, 320 + 5, 2 + (k ? i / 16 : 0) - (i > 40 ? 1 : 0),
             shade(col(180, 176, 170), 100 - i));
  for (int k = 0; k < 4; ++k) {  // hits and flashes
    int x = 16 * k, cx = x + 8, cy = 348;
    for (int r = 0; r < 4; ++r) {
      double a = r * 0.785 + k * 0.3;
      c.line(cx, cy, cx + static_cast<int>(std::cos(a) * 7), cy + static_cast<int>(std::sin(a) * 7),
             col(255, 230, 80));
      c.line(cx, cy, cx - static_cast<int>(std::cos(a) * 7), cy - static_cast<int>(std::sin(a) * 7),
             col(255, 230, 80));
    }
    c.disc(cx, cy, 2, col(255, 255, 220));
  }
  for (int k = 0; k < 3; ++k)  // tracers
    for (int i = 0; i < 72; ++i)
      if ((i + k * 4) % 12 < 7) c.set(i, 372 + k, k == 1 ? col(255, 120, 40) : col(255, 230, 90));
}

}  // namespace

bool write_battle_sheets(Kit& kit) {
  Canvas day = sheet_canvas(26);
  for (int n = 0; n < 130; ++n) chip(day, (n / 10) * 40, (n % 10) * 40, n);
  if (!sheet_write(kit, 26, day)) return false;
  for (int bank = 0; bank < 3; ++bank) {
    Canvas c = sheet_canvas(27 + bank);
    for (int j = 0; j < c.h; ++j)
      for (int i = 0; i < c.w; ++i) c.set(i, j, night_bank(day.get(i, j), bank));
    if (!sheet_write(kit, 27 + bank, c)) return false;
  }
  Canvas bom = sheet_canvas(30);
  draw_bom(bom);
  return sheet_write(kit, 30, bom);
}

}  // namespace datakit
