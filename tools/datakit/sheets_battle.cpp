// Sheets of the battle views: the ground chips of the ground scenes (a day bank and three
// night banks that differ only a little), and the explosions, smoke, fire and tracers.
#include <cmath>

#include "engine/catalogue.h"
#include "engine/screen_numbers.h"
#include "scenes_battle.h"
#include "sheets_canvas.h"

namespace datakit {

namespace {

// Base colours; most chips derive theirs from these with shade and mix.
const uint32_t GRASS = col(92, 150, 70), FIELD = col(170, 160, 80), ROAD = col(120, 110, 100);
const uint32_t ROOF = col(170, 70, 50), WALL = col(200, 190, 170), WATER = col(40, 90, 180);
const uint32_t SAND = col(220, 200, 130), ROCK = col(130, 120, 110), TREE = col(30, 90, 40);
const uint32_t CONCRETE = col(160, 160, 156), STEEL = col(80, 84, 90);

// Every chip is drawn into a 40 x 40 cell.
void grass(Canvas& c, int x, int y, int n, uint32_t g) {
  c.rect(x, y, 40, 40, g);
  // Marks a regular lattice of pixels whose offset depends on n. With n = 0, (0, 0), (23, 0) and
  // (0, 23) are marked; each chip number gets its own pattern.
  for (int j = 0; j < 40; ++j)
    for (int i = 0; i < 40; ++i)
      if ((i * 31 + j * 17 + n * 7) % 23 == 0) c.set(x + i, y + j, shade(g, 80));
}

// variant 0 is the gun on grass, 1 on sand and 2 on rock. chip() repaints the ground outside the
// sandbag ring for 1 and 2.
void gun(Canvas& c, int x, int y, int variant) {
  grass(c, x, y, variant, GRASS);
  c.disc(x + 20, y + 22, 12, col(140, 130, 100));  // sandbag ring
  c.disc(x + 20, y + 22, 9, col(90, 100, 70));
  c.disc(x + 20, y + 22, 5, STEEL);
  // The barrel points to (30, 6), (34, 6) or (8, 8) in the cell for variants 0, 1 and 2.
  int ex = variant == 1 ? 34 : variant == 2 ? 8 : 30, ey = variant == 2 ? 8 : 6;
  c.thick_line(x + 20, y + 22, x + ex, y + ey, 1, col(50, 52, 58));
}

void house(Canvas& c, int x, int y, int w, int h, uint32_t roof) {
  // The shadow is drawn first, 2 px down and right, so the roof covers all of it but the offset
  // edge.
  c.rect(x + 2, y + 2, w, h, shade(GRASS, 60));  // shadow
  c.rect(x, y, w, h, roof);
  c.line(x, y + h / 2, x + w - 1, y + h / 2, shade(roof, 65));
  c.frame(x, y, w, h, shade(roof, 50));
}

// Four 15 x 15 buildings on a 2 x 2 grid at a 19 px pitch. The roof colour cycles with (k + v) %
// 3, so each variant v colours the four buildings differently.
void block(Canvas& c, int x, int y, int v, bool tall) {
  c.rect(x, y, 40, 40, col(96, 96, 100));  // streets
  for (int k = 0; k < 4; ++k) {
    int bx = x + 3 + (k % 2) * 19, by = y + 3 + (k / 2) * 19;
    uint32_t roof = (k + v) % 3 == 0 ? ROOF : (k + v) % 3 == 1 ? WALL : col(150, 140, 130);
    c.rect(bx + 2, by + 2, 15, 15, col(50, 50, 54));
    c.rect(bx, by, 15, 15, roof);
    if (tall) c.rect(bx + 3, by + 3, 9, 9, shade(roof, 120));
    c.frame(bx, by, 15, 15, shade(roof, 55));
  }
}

void water(Canvas& c, int x, int y, int w, int h, uint32_t base, int n) {
  c.rect(x, y, w, h, base);
  // Ripple lines every 7 rows, the first at row 4 + n % 3 and each shifted by (j * 3 + n) % 9, so
  // chips of different numbers ripple differently.
  for (int j = 4 + n % 3; j < h; j += 7)
    c.line(x + (j * 3 + n) % 9, y + j, x + 8 + (j * 3 + n) % 9, y + j,
           mix(base, col(200, 230, 255), 40));
}

// The shadow is drawn first, then the top, a darker inner ring and a highlight toward the upper
// left.
void tank(Canvas& c, int cx, int cy, int r) {
  c.disc(cx + 2, cy + 2, r, col(60, 60, 60));
  c.disc(cx, cy, r, col(210, 210, 200));
  c.disc(cx, cy, r - 3, col(180, 180, 172));
  c.disc(cx - r / 3, cy - r / 3, 2, col(240, 240, 236));
}

// A parked aircraft seen from above as a cross centred on (cx, cy).
void plane_top(Canvas& c, int cx, int cy, uint32_t colour) {
  c.rect(cx - 1, cy - 9, 3, 18, colour);   // fuselage
  c.rect(cx - 10, cy - 2, 21, 4, colour);  // wings
  c.rect(cx - 4, cy + 6, 9, 2, colour);    // tail
}

// Chip k (1-130) of the ground scenes, seen from above, in the cell at (x, y).
void chip(Canvas& c, int x, int y, int k) {
  // The last digit of the chip number; it varies colours and layouts within each band of ten, e.g.
  // k = 37 gives v = 7.
  const int v = k % 10;
  const uint32_t DIRT = col(150, 120, 80);
  // The guns are handled before the bands because 89 falls in the woods band and 120 and 126 in
  // the ruins band.
  if (k == CH_GUN || k == CH_GUN_SAND || k == CH_GUN_ROCK) {
    gun(c, x, y, k == CH_GUN ? 0 : k == CH_GUN_SAND ? 1 : 2);
    if (k == CH_GUN_SAND) {  // sand around the emplacement
      // 150 is just above 12 squared, so only pixels outside the 12 px sandbag ring around (20,
      // 22) change.
      for (int j = 0; j < 40; ++j)
        for (int i = 0; i < 40; ++i)
          if ((i - 20) * (i - 20) + (j - 22) * (j - 22) > 150) c.set(x + i, y + j, SAND);
    } else if (k == CH_GUN_ROCK) {
      for (int j = 0; j < 40; ++j)
        for (int i = 0; i < 40; ++i)
          if ((i - 20) * (i - 20) + (j - 22) * (j - 22) > 150) c.set(x + i, y + j, ROCK);
    }
    return;
  }
  // The tint rises with k % 6. Chips 7-10 add k - 5 bushes, e.g. 2 for chip 7 and 5 for chip 10.
  if (k <= 10) {  // meadow, bushes from 7
    grass(c, x, y, k, mix(GRASS, col(120, 170, 60), (k % 6) * 8));
    if (k >= 7)
      for (int b = 0; b < k - 5; ++b) c.disc(x + 8 + (b * 13) % 26, y + 9 + (b * 17) % 24, 4, TREE);
  } else if (k <= 20) {  // fields in rows, hedged from 17
    // The crop colour comes from v % 5, and even v draws the rows across. Example: chip 11 has v =
    // 1, the second crop and rows down.
    const uint32_t crops[5] = {FIELD, col(190, 170, 70), col(120, 150, 60), col(150, 110, 70),
                               col(200, 190, 110)};
    const uint32_t f = crops[v % 5];
    c.rect(x, y, 40, 40, f);
    const bool across = v % 2 == 0;
    for (int j = 1; j < 40; j += 4) {
      if (across)
        c.line(x, y + j, x + 39, y + j, shade(f, 78));
      else
        c.line(x + j, y, x + j, y + 39, shade(f, 78));
    }
    // Hedges line only the top and left edges, so a block of hedged fields forms a grid.
    if (k >= 17) {
      c.rect(x, y, 40, 3, TREE);
      c.rect(x, y, 3, 40, TREE);
    }
  } else if (k <= 30) {  // roads and railways in the country, tracks in the desert
    if (k == CH_TRACK_H || k == CH_TRACK_V)
      c.rect(x, y, 40, 40, SAND);
    else
      grass(c, x, y, k, GRASS);
    const bool rail = k == CH_RAIL_H || k == CH_RAIL_V;
    const bool track = k == CH_TRACK_H || k == CH_TRACK_V;
    // Which arms the chip has: the horizontal band, an arm up and an arm down. The junctions lack
    // one arm each (TS the upper, TN the lower).
    const bool h = k == CH_ROAD_H || k == CH_ROAD_X || k == CH_ROAD_TS || k == CH_ROAD_TN ||
                   k == CH_RAIL_H || k == CH_TRACK_H || k == CH_ROAD_RAIL;
    const bool up = k == CH_ROAD_V || k == CH_ROAD_X || k == CH_ROAD_TN || k == CH_RAIL_V ||
                    k == CH_TRACK_V || k == CH_ROAD_RAIL;
    const bool down = k == CH_ROAD_V || k == CH_ROAD_X || k == CH_ROAD_TS || k == CH_RAIL_V ||
                      k == CH_TRACK_V || k == CH_ROAD_RAIL;
    // The road-over-rail chip draws the horizontal rail and then a vertical road strip over it.
    if (rail || k == CH_ROAD_RAIL) {
      const uint32_t bed = col(120, 110, 95), tie = col(90, 70, 50), steel = col(60, 60, 66);
      if (k != CH_RAIL_V) {
        c.rect(x, y + 14, 40, 12, bed);
        for (int i = 1; i < 40; i += 5) c.rect(x + i, y + 15, 2, 10, tie);
        c.line(x, y + 17, x + 39, y + 17, steel);
        c.line(x, y + 22, x + 39, y + 22, steel);
      } else {
        c.rect(x + 14, y, 12, 40, bed);
        for (int j = 1; j < 40; j += 5) c.rect(x + 15, y + j, 10, 2, tie);
        c.line(x + 17, y, x + 17, y + 39, steel);
        c.line(x + 22, y, x + 22, y + 39, steel);
      }
      if (k == CH_ROAD_RAIL) c.rect(x + 15, y, 10, 40, ROAD);
    } else {
      const uint32_t surface = track ? DIRT : ROAD;
      // The band is centred on row 20: a road is 10 px wide from offset 15, a track 6 px from
      // offset 17. For a road the up arm covers rows 0-24 and the down arm rows 15-39, so both
      // overlap the band.
      const int w = track ? 6 : 10, o = 20 - w / 2;
      if (h) c.rect(x, y + o, 40, w, surface);
      if (up) c.rect(x + o, y, w, 20 + w / 2, surface);
      if (down) c.rect(x + o, y + o, w, 40 - o, surface);
      // Centre dashes only on straight pieces; junctions and crossings get none.
      if (!track && h && !up && !down)
        for (int i = 2; i < 40; i += 10)
          c.line(x + i, y + 20, x + i + 4, y + 20, col(230, 220, 150));
      if (!track && (up || down) && !h)
        for (int j = 2; j < 40; j += 10)
          c.line(x + 20, y + j, x + 20, y + j + 4, col(230, 220, 150));
    }
  } else if (k <= 40) {  // houses of a town
    grass(c, x, y, k, GRASS);
    // The church is a wide block with a narrow wing below it and a dark disc on the upper block.
    if (k == CH_CHURCH) {
      house(c, x + 8, y + 6, 24, 14, col(150, 150, 160));
      house(c, x + 16, y + 20, 8, 14, col(150, 150, 160));
      c.disc(x + 20, y + 13, 3, col(90, 90, 100));
    } else if (k == CH_GARDEN) {
      for (int j = 2; j < 40; j += 9) c.rect(x + 2, y + j, 36, 6, col(110, 160, 70));
      c.disc(x + 30, y + 10, 5, TREE);
    } else {
      // 2 to 4 houses by v % 3, at positions and sizes derived from b and v. Example: chip 31 (v =
      // 1) draws 3.
      const int n = 2 + v % 3;
      for (int b = 0; b < n; ++b) {
        int bx = x + 2 + (b * 17 + v * 5) % 22, by = y + 2 + (b * 13 + v * 7) % 22;
        house(c, bx, by, 12 + (b + v) % 4, 10 + (b * v) % 3, (b + v) % 3 ? ROOF : col(110, 90, 80));
      }
      c.disc(x + 34, y + 34, 3, TREE);
    }
  } else if (k <= 50) {  // city
    // Chips 41-45 are plain blocks. The tower draws a block with the tall inset and a tall
    // building on top.
    if (k <= 45) {
      block(c, x, y, v, false);
    } else if (k == CH_TOWER) {
      block(c, x, y, v, true);
      c.rect(x + 10, y + 10, 20, 20, col(60, 60, 66));
      c.rect(x + 8, y + 8, 20, 20, col(190, 200, 210));
      c.frame(x + 8, y + 8, 20, 20, col(90, 100, 110));
      c.rect(x + 14, y + 14, 8, 8, col(150, 160, 170));
    } else if (k == CH_PLAZA) {
      c.rect(x, y, 40, 40, col(200, 196, 186));
      c.disc(x + 20, y + 20, 8, col(120, 170, 220));
      c.frame(x, y, 40, 40, col(96, 96, 100));
    } else if (k == CH_PARK) {
      grass(c, x, y, k, col(80, 160, 70));
      for (int b = 0; b < 5; ++b) c.disc(x + 7 + (b * 11) % 28, y + 8 + (b * 19) % 26, 5, TREE);
      c.line(x, y + 39, x + 39, y, DIRT);
    } else {
      // House rows line the two edges along the avenue, with centre dashes between them; the
      // vertical avenue is the same turned.
      const bool across = k == CH_AVENUE_H;
      c.rect(x, y, 40, 40, col(96, 96, 100));
      if (across) {
        house(c, x + 2, y + 1, 16, 9, WALL), house(c, x + 22, y + 1, 16, 9, ROOF);
        house(c, x + 2, y + 30, 16, 9, ROOF), house(c, x + 22, y + 30, 16, 9, WALL);
        for (int i = 2; i < 40; i += 10)
          c.line(x + i, y + 20, x + i + 4, y + 20, col(230, 220, 150));
      } else {
        house(c, x + 1, y + 2, 9, 16, WALL), house(c, x + 1, y + 22, 9, 16, ROOF);
        house(c, x + 30, y + 2, 9, 16, ROOF), house(c, x + 30, y + 22, 9, 16, WALL);
        for (int j = 2; j < 40; j += 10)
          c.line(x + 20, y + j, x + 20, y + j + 4, col(230, 220, 150));
      }
    }
  } else if (k <= 60) {  // industry
    const uint32_t yard = col(140, 136, 126);
    c.rect(x, y, 40, 40, yard);
    // The two long-hall numbers draw the same hall.
    if (k <= 52) {
      c.rect(x + 3, y + 7, 36, 28, col(60, 60, 60));
      c.rect(x + 1, y + 5, 36, 28, col(120, 116, 110));
      for (int i = 0; i < 4; ++i)
        c.line(x + 1 + 9 * i, y + 5, x + 1 + 9 * i, y + 32, col(170, 166, 160));
      c.frame(x + 1, y + 5, 36, 28, col(70, 70, 70));
    } else if (k == CH_SAWTOOTH) {
      for (int j = 4; j < 36; j += 8) {
        c.rect(x + 2, y + j, 36, 5, col(130, 120, 110));
        c.rect(x + 2, y + j + 5, 36, 3, col(170, 200, 220));
      }
    } else if (k == CH_CHIMNEY) {
      c.disc(x + 20, y + 20, 8, col(150, 70, 50));
      c.disc(x + 20, y + 20, 4, col(30, 26, 24));
      c.disc(x + 28, y + 10, 5, col(200, 200, 200));
      c.disc(x + 33, y + 5, 4, col(220, 220, 220));
    } else if (k == CH_WAREHOUSE) {
      house(c, x + 2, y + 4, 36, 14, col(110, 120, 130));
      house(c, x + 2, y + 22, 36, 14, col(130, 110, 90));
    } else if (k == CH_YARD) {
      for (int b = 0; b < 3; ++b) c.rect(x + 4 + b * 12, y + 26, 8, 8, col(150, 110, 60));
      c.line(x, y + 15, x + 39, y + 15, col(180, 176, 166));
    } else if (k == CH_TANK) {
      tank(c, x + 20, y + 20, 15);
    } else if (k == CH_TANKS) {
      tank(c, x + 12, y + 12, 9), tank(c, x + 28, y + 28, 9);
    } else if (k == CH_PIPES) {
      for (int j = 12; j <= 28; j += 8) c.rect(x, y + j, 40, 3, col(190, 180, 60));
      c.rect(x + 18, y, 3, 40, col(170, 90, 60));
    } else {  // cracking towers
      c.disc(x + 12, y + 20, 6, col(90, 90, 96));
      c.disc(x + 28, y + 20, 6, col(90, 90, 96));
      c.rect(x + 12, y + 18, 16, 4, col(190, 180, 60));
      c.disc(x + 12, y + 20, 2, col(250, 140, 40));
    }
  } else if (k <= 70) {  // airfield
    const uint32_t turf = mix(GRASS, col(150, 170, 100), 40), conc = col(176, 176, 170);
    grass(c, x, y, k, turf);
    // Chips 61-64: the concrete strip spans the full cell except at the ends, where it starts at x
    // 8 (west) or stops at x 32 (east).
    if (k <= CH_RUNWAY_E) {
      const int x0 = k == CH_RUNWAY_W ? 8 : 0, x1 = k == CH_RUNWAY_E ? 32 : 40;
      c.rect(x + x0, y + 6, x1 - x0, 28, conc);
      if (k == CH_RUNWAY_MARK || k == CH_RUNWAY)
        for (int i = 2; i < 40; i += 12) c.rect(x + i, y + 19, 7, 2, col(245, 245, 240));
      // The threshold stripes sit just inside the open end of each runway end chip.
      if (k == CH_RUNWAY_W || k == CH_RUNWAY_E) {
        const int bx = k == CH_RUNWAY_W ? x + 10 : x + 26;
        for (int j = 9; j < 32; j += 4) c.rect(bx, y + j, 4, 2, col(245, 245, 240));
      }
      if (k == CH_RUNWAY_MARK) c.rect(x + 4, y + 8, 32, 3, col(245, 245, 240));
    } else if (k == CH_TAXIWAY) {
      c.rect(x, y + 14, 40, 12, conc);
      c.line(x, y + 20, x + 39, y + 20, col(230, 200, 60));
    } else if (k == CH_APRON || k == CH_PARKED) {
      c.rect(x, y, 40, 40, conc);
      for (int i = 0; i < 40; i += 10) c.line(x + i, y, x + i, y + 39, shade(conc, 90));
      if (k == CH_PARKED) plane_top(c, x + 20, y + 20, col(90, 100, 90));
    } else if (k == CH_HANGAR) {
      c.rect(x, y + 26, 40, 14, conc);
      c.rect(x + 5, y + 6, 32, 24, col(50, 50, 50));
      c.rect(x + 3, y + 4, 32, 24, col(140, 150, 140));
      for (int i = 0; i < 32; i += 4)
        c.line(x + 3 + i, y + 4, x + 3 + i, y + 27, col(110, 120, 110));
    } else if (k == CH_CONTROL) {
      c.rect(x, y + 26, 40, 14, conc);
      house(c, x + 8, y + 8, 20, 16, WALL);
      c.rect(x + 13, y + 12, 10, 8, col(120, 180, 210));
    } else {
      for (int i = 0; i < 40; i += 8) c.rect(x + i, y + 36, 4, 2, col(240, 240, 230));
    }
  } else if (k <= 80) {  // water and shores
    // Every chip of 71-80 starts as water; only the deep chip uses the darker base.
    const uint32_t deep = shade(WATER, 75);
    water(c, x, y, 40, 40, k == CH_DEEP ? deep : WATER, k);
    // The land half goes down first, a 4 px sand strip where land meets water, and then water
    // repainted over the other half.
    if (k == CH_SHORE_N || k == CH_SHORE_S) {
      const int y0 = k == CH_SHORE_N ? 0 : 22;
      grass(c, x, y + y0, k, GRASS);
      c.rect(x, y + (k == CH_SHORE_N ? 18 : 22), 40, 4, SAND);
      if (k == CH_SHORE_S)
        water(c, x, y, 40, 22, WATER, k);
      else
        water(c, x, y + 22, 40, 18, WATER, k);
    } else if (k == CH_SHORE_W || k == CH_SHORE_E) {
      // The land is an 18 px wide strip at the left (west) or right (east), drawn pixel by pixel
      // with a diagonal dark dot pattern.
      const int x0 = k == CH_SHORE_W ? 0 : 22;
      for (int j = 0; j < 40; ++j)
        for (int i = 0; i < 18; ++i)
          c.set(x + x0 + i, y + j, (i + j) % 7 ? GRASS : shade(GRASS, 85));
      c.rect(x + (k == CH_SHORE_W ? 18 : 18), y, 4, 40, SAND);
    } else if (k == CH_BEACH) {
      c.rect(x, y, 40, 22, SAND);
      for (int i = 0; i < 40; i += 3) c.set(x + i, y + 22, col(240, 240, 240));
    } else if (k == CH_REEDS) {
      for (int b = 0; b < 14; ++b)
        c.line(x + 3 + b * 2, y + 30, x + 4 + b * 2, y + 14 + b % 5, col(110, 140, 60));
    } else if (k == CH_ISLET) {
      c.ellipse(x + 20, y + 20, 14, 10, SAND);
      c.ellipse(x + 20, y + 20, 10, 7, GRASS);
      c.disc(x + 18, y + 18, 4, TREE);
    }
  } else if (k <= 90) {  // woods
    grass(c, x, y, k, col(60, 120, 56));
    // Dense chips have 9 trees, scattered chips 4, the others 6 + v % 3. Each tree is a shadow, a
    // crown toned by b % 3 and a highlight.
    const int n = k <= 82 ? 9 : k <= 84 ? 4 : 6 + v % 3;
    for (int b = 0; b < n; ++b) {
      int cx = x + 6 + (b * 13 + v * 3) % 30, cy = y + 6 + (b * 7 + v * 5) % 30;
      c.disc(cx + 1, cy + 2, 6, shade(TREE, 55));
      c.disc(cx, cy, 6, shade(TREE, 90 + (b % 3) * 12));
      c.disc(cx - 2, cy - 2, 2, shade(TREE, 140));
    }
    // The pines chip has v = 0 and so 6 round trees, with four triangular pines drawn over them.
    if (k == CH_PINES)
      for (int b = 0; b < 4; ++b)
        c.triangle(x + 5 + b * 9, y + 34, x + 9 + b * 9, y + 8 + (b % 2) * 6, x + 13 + b * 9,
                   y + 34, col(30, 80, 40));
  } else if (k <= 100) {  // desert
    // The tint rises with v. Dunes draw wavy lines every 11 rows, scrub draws four bushes, and
    // plain sand six darker dots.
    c.rect(x, y, 40, 40, mix(SAND, col(230, 190, 120), v * 3));
    if (k >= CH_DUNES && k < CH_SCRUB)
      for (int j = 6; j < 40; j += 11)
        for (int i = 0; i < 40; ++i) c.set(x + i, y + j + (i / 5 + v) % 4, shade(SAND, 78));
    else if (k >= CH_SCRUB)
      for (int b = 0; b < 4; ++b)
        c.disc(x + 6 + (b * 11) % 30, y + 8 + (b * 17) % 26, 3, col(120, 130, 70));
    else
      for (int b = 0; b < 6; ++b)
        c.set(x + (b * 13 + v) % 40, y + (b * 7 + v * 3) % 40, shade(SAND, 80));
  } else if (k <= 110) {  // rocks, slopes, ridges and peaks
    // Rocky ground and slopes mix in different amounts of grass; ridges and peaks use plain rock.
    // Every chip gets five stones, ridges a two-tone triangle, peaks a white cap as well.
    const uint32_t base = k < CH_SLOPE   ? mix(ROCK, GRASS, 30)
                          : k < CH_RIDGE ? mix(ROCK, GRASS, 55)
                                         : ROCK;
    c.rect(x, y, 40, 40, base);
    for (int b = 0; b < 5; ++b)
      c.ellipse(x + 6 + (b * 11) % 28, y + 7 + (b * 9) % 26, 5, 3, shade(ROCK, 75 + b * 8));
    if (k >= CH_RIDGE) {
      c.triangle(x + 2, y + 36, x + 20, y + 6, x + 38, y + 36, shade(ROCK, 85));
      c.triangle(x + 20, y + 6, x + 38, y + 36, x + 24, y + 36, shade(ROCK, 60));
      if (k >= CH_PEAK)
        c.triangle(x + 14, y + 16, x + 20, y + 6, x + 26, y + 16, col(245, 245, 250));
    }
  } else if (k <= 119) {  // harbour
    const uint32_t quay = col(168, 164, 156);
    // The quay itself and the chips that stand on it share the paved quay ground.
    if (k == CH_QUAY || k == CH_CRANE || k == CH_DOCK_SHED || k == CH_CRATES) {
      c.rect(x, y, 40, 40, quay);
      for (int i = 0; i < 40; i += 10) c.line(x, y + i, x + 39, y + i, shade(quay, 90));
      if (k == CH_CRANE) {
        c.rect(x + 8, y + 8, 10, 10, col(200, 160, 40));
        c.thick_line(x + 13, y + 13, x + 36, y + 36, 1, col(200, 160, 40));
      } else if (k == CH_DOCK_SHED) {
        house(c, x + 2, y + 4, 36, 30, col(120, 100, 80));
      } else if (k == CH_CRATES) {
        const uint32_t box[3] = {col(180, 60, 40), col(40, 90, 160), col(200, 170, 60)};
        for (int b = 0; b < 6; ++b)
          c.rect(x + 3 + (b % 3) * 12, y + 6 + (b / 3) * 16, 10, 12, box[b % 3]);
      }
    } else if (k == CH_QUAY_EDGE) {
      // The quay covers the top 18 rows over water, with a dark edge and bollards along it.
      water(c, x, y, 40, 40, WATER, k);
      c.rect(x, y, 40, 18, quay);
      c.rect(x, y + 18, 40, 2, col(70, 66, 60));
      for (int i = 4; i < 40; i += 12) c.disc(x + i, y + 16, 1, col(40, 40, 40));
    } else if (k == CH_PIER) {
      water(c, x, y, 40, 40, WATER, k);
      c.rect(x + 15, y, 10, 40, col(150, 120, 80));
    } else if (k == CH_SHIP || k == CH_BOAT) {
      water(c, x, y, 40, 40, WATER, k);
      if (k == CH_SHIP) {
        c.ellipse(x + 20, y + 20, 18, 7, col(70, 74, 80));
        c.rect(x + 14, y + 16, 10, 8, col(220, 220, 214));
        c.rect(x + 26, y + 18, 3, 4, col(40, 40, 40));
      } else {
        c.ellipse(x + 20, y + 22, 8, 3, col(150, 90, 50));
        c.line(x + 8, y + 24, x + 2, y + 30, col(200, 230, 255));
      }
    } else if (k == CH_DRY_DOCK) {
      c.rect(x, y, 40, 40, quay);
      c.rect(x + 6, y, 28, 40, col(80, 80, 84));
      c.ellipse(x + 20, y + 20, 8, 16, col(110, 60, 50));
    } else {
      water(c, x, y, 40, 40, WATER, k);
    }
  } else {  // ruins, bunkers and the rest
    // Chips 121-130; 120 and 126 are guns and were drawn earlier.
    grass(c, x, y, k, mix(GRASS, ROCK, 40));
    switch (k) {
      case CH_RUBBLE:
        for (int b = 0; b < 12; ++b)
          c.rect(x + (b * 11) % 34, y + (b * 7) % 34, 5, 4, shade(WALL, 60 + (b % 4) * 10));
        break;
      case CH_CRATER:
        c.disc(x + 20, y + 20, 12, col(100, 80, 60));
        c.disc(x + 20, y + 20, 7, col(60, 46, 36));
        break;
      case CH_BURNT:
        c.rect(x + 6, y + 8, 28, 24, col(60, 50, 44));
        c.frame(x + 6, y + 8, 28, 24, col(30, 26, 24));
        c.disc(x + 16, y + 18, 4, col(20, 18, 16));
        break;
      case CH_BUNKER:
        c.disc(x + 20, y + 20, 11, CONCRETE);
        c.rect(x + 12, y + 19, 16, 3, col(30, 30, 30));
        break;
      case CH_SANDBAGS:
        for (int i = 0; i < 5; ++i) c.ellipse(x + 6 + i * 7, y + 20, 4, 3, col(170, 150, 100));
        break;
      case CH_RAIL_YARD:
        c.rect(x, y, 40, 40, col(120, 110, 95));
        for (int j = 4; j < 40; j += 9) {
          c.line(x, y + j, x + 39, y + j, col(60, 60, 66));
          c.line(x, y + j + 4, x + 39, y + j + 4, col(60, 60, 66));
        }
        c.rect(x + 6, y + 13, 18, 6, col(120, 60, 40));
        break;
      case CH_DERRICK:
        c.rect(x + 10, y + 10, 20, 20, SAND);
        c.line(x + 12, y + 12, x + 28, y + 28, col(60, 60, 60));
        c.line(x + 28, y + 12, x + 12, y + 28, col(60, 60, 60));
        c.frame(x + 12, y + 12, 17, 17, col(60, 60, 60));
        break;
      case CH_RADAR:
        c.disc(x + 20, y + 22, 6, CONCRETE);
        c.thick_line(x + 10, y + 12, x + 30, y + 18, 1, col(220, 220, 220));
        break;
      // The farm chip and any number not listed above.
      default:  // farm
        house(c, x + 6, y + 6, 18, 12, ROOF);
        house(c, x + 22, y + 22, 12, 12, col(140, 110, 80));
        c.rect(x + 4, y + 26, 14, 10, FIELD);
        break;
    }
  }
}

// Each night sheet is made from the finished day sheet, not drawn anew.
uint32_t night_bank(uint32_t p, int bank) {
  // Three nights: moonlit, darker, and darker with a blue cast.
  const int lum[3] = {48, 42, 45};
  const int blue[3] = {18, 22, 30};
  // lum[bank] sets how far shade darkens the day pixel; blue[bank] sets how far mix pulls it
  // toward a dark blue.
  return mix(shade(p, lum[bank]), col(10, 20, 70), blue[bank]);
}

// Draws one frame of a growing burst centred in a size x size square from (x, y).
void fireball(Canvas& c, int x, int y, int size, int frame, int frames) {
  int cx = x + size / 2, cy = y + size / 2;
  int r = size / 2 - 1;
  // The radius grows with frame. Example: size 32 and frames 5 give r = 15, so frame 0 draws
  // radius 5 and frame 4 radius 15.
  int grow = r * (frame + 2) / (frames + 1);
  // The outer colour turns from orange to grey smoke once frame * 2 >= frames, i.e. from frame 3
  // of 5.
  uint32_t outer = frame * 2 >= frames ? col(110, 100, 96) : col(230, 110, 30);
  c.disc(cx, cy, grow, outer);
  // The yellow core lasts until the last frame; the white heart only while frame < frames / 2 + 1
  // (frames 0-2 of 5).
  if (frame < frames - 1) c.disc(cx, cy, grow * 2 / 3, col(250, 190, 40));
  if (frame < frames / 2 + 1) c.disc(cx, cy, grow / 3, col(255, 250, 200));
  // Six lobes 60 degrees apart (1.047 rad), turned 0.4 rad more each frame.
  for (int k = 0; k < 6; ++k) {
    double a = k * 1.047 + frame * 0.4;
    c.disc(cx + static_cast<int>(std::cos(a) * grow * 0.8),
           cy + static_cast<int>(std::sin(a) * grow * 0.8), grow / 4, outer);
  }
}

// The national emblems of the battle banners, nation 1-6, on a dark plate.
void emblem_plate(Canvas& c, int x, int y, int nation) {
  // Draws a 24 x 16 plate. Nation 6 and any other value fall to the default design, so the spare
  // plate 7 looks like nation 6's.
  const uint32_t RED = col(210, 30, 30), BLUE = col(30, 50, 160), WHITE = col(245, 245, 240);
  c.rect(x, y, 24, 16, col(40, 44, 52));
  c.frame(x, y, 24, 16, col(150, 150, 160));
  const int cx = x + 12, cy = y + 8;
  switch (nation) {
    case 1: c.rect(x + 3, y + 3, 18, 10, WHITE), c.disc(cx, cy, 4, RED); break;
    case 2:
      c.rect(cx - 6, cy - 2, 13, 5, WHITE), c.rect(cx - 2, cy - 6, 5, 13, WHITE);
      c.rect(cx - 5, cy - 1, 11, 3, col(20, 20, 24)),
          c.rect(cx - 1, cy - 5, 3, 11, col(20, 20, 24));
      break;
    case 3:
      c.disc(cx, cy, 6, BLUE);
      c.star(cx, cy, 5.6, WHITE);
      break;
    case 4: c.disc(cx, cy, 6, BLUE), c.disc(cx, cy, 4, WHITE), c.disc(cx, cy, 2, RED); break;
    case 5:
      c.star(cx, cy + 0.5, 7, WHITE);
      c.star(cx, cy + 0.5, 6, RED);
      break;
    default: c.disc(cx, cy, 6, RED), c.disc(cx, cy, 4, WHITE), c.disc(cx, cy, 2, BLUE); break;
  }
}

// Flames on the ground, two phases that alternate.
void flames(Canvas& c, int x, int y, int phase) {
  c.ellipse(x + 16, y + 26, 13, 5, col(60, 50, 44));
  // The tips of neighbouring tongues alternate between two heights, and phase swaps them, so the
  // two phases animate when shown in turn.
  for (int k = 0; k < 4; ++k) {
    int fx = x + 5 + k * 7, top = y + 6 + ((k + phase) % 2) * 6;
    c.triangle(fx - 2, y + 27, fx + 3, top, fx + 8, y + 27, col(230, 90, 20));
    c.triangle(fx, y + 27, fx + 3, top + 7, fx + 6, y + 27, col(250, 210, 60));
  }
  // The smoke puff moves 10 px right in phase 1.
  c.disc(x + 10 + phase * 10, y + 5, 4, col(110, 104, 100));
}

// Three overlapping discs: a darker one to the lower left and a lighter one to the upper right of
// the main disc.
void puff(Canvas& c, int cx, int cy, int r, uint32_t colour) {
  c.disc(cx, cy, r, colour);
  c.disc(cx - r / 2, cy + r / 3, r * 2 / 3, shade(colour, 85));
  c.disc(cx + r / 2, cy - r / 3, r / 2, shade(colour, 115));
}

void draw_bom(Canvas& c) {
  using namespace vk;
  // The emblems of nations 1-6, then a spare plate.
  for (int n = 1; n <= 7; ++n) {
    // Each animation's frames are consecutive sprite numbers after its base, and every picture is
    // drawn at the position cell_of gives for its sprite.
    const sprite_cell e = cell_of(SPRITE_FIGHT_EMBLEMS + n - 1);
    emblem_plate(c, e.x, e.y, n);
  }
  // A hit: the fireball growing, then flames that burn on.
  for (int k = 0; k < 4; ++k) {
    const sprite_cell e = cell_of(SPRITE_FIGHT_HIT + k);
    // The hit uses frames 1-4 of 5, so it starts larger than frame 0; the large explosion below
    // uses frames 0-4.
    fireball(c, e.x, e.y, e.width, k + 1, 5);
  }
  for (int k = 0; k < 2; ++k) {
    const sprite_cell e = cell_of(SPRITE_FIGHT_HIT + 4 + k);
    flames(c, e.x, e.y, k);
  }
  // A shot or a bomb that misses: a flash and its dust.
  for (int k = 0; k < 5; ++k) {
    const sprite_cell e = cell_of(SPRITE_FIGHT_SHOT + k);
    // Frames 0-1 add a flash; the dust puff grows from radius 2 to 6 and darkens over the five
    // frames.
    const int cx = e.x + e.width / 2, cy = e.y + e.height / 2;
    if (k <= 1) c.disc(cx, cy, 3 + k, col(255, 240, 150));
    puff(c, cx, cy, 2 + k, shade(col(200, 180, 140), 100 - k * 10));
  }
  // Flak: the burst, the dark puff, the puff drifting apart.
  sprite_cell e = cell_of(SPRITE_FIGHT_FLAK);
  // The comma joins two calls in one statement; both draw.
  c.disc(e.x + 16, e.y + 16, 8, col(255, 220, 100)),
      puff(c, e.x + 16, e.y + 16, 5, col(70, 66, 64));
  e = cell_of(SPRITE_FIGHT_FLAK + 1);
  puff(c, e.x + 16, e.y + 16, 9, col(60, 58, 56));
  e = cell_of(SPRITE_FIGHT_FLAK + 2);
  puff(c, e.x + 16, e.y + 16, 11, col(110, 106, 104));
  // An aircraft on fire going down, then the wreck burning and its smoke.
  for (int k = 0; k < 4; ++k) {
    // Four frames of growing fire under a smoke puff, then a fifth frame of smoke alone.
    e = cell_of(SPRITE_FIGHT_FALLING + k);
    const int cx = e.x + 16, cy = e.y + 16;
    puff(c, cx - 4, cy - 6, 5 + k, col(90, 86, 84));
    c.disc(cx, cy, 6 + k, col(230, 100, 20));
    c.disc(cx, cy, 3 + k / 2, col(255, 220, 80));
  }
  e = cell_of(SPRITE_FIGHT_FALLING + 4);
  puff(c, e.x + 16, e.y + 16, 12, col(100, 96, 92));
  // A large explosion.
  for (int k = 0; k < 5; ++k) {
    e = cell_of(SPRITE_FIGHT_BLAST + k);
    fireball(c, e.x, e.y, e.width, k, 5);
  }
  // The smoke trailing from a damaged aircraft, two phases.
  for (int k = 0; k < 2; ++k) {
    e = cell_of(SPRITE_FIGHT_SMOKE + k);
    // A disc every 4 px across the cell, growing by one radius every 14 px and toned by 110 - i.
    // Phase k swaps which discs sit one row lower.
    for (int i = 0; i < e.width; i += 4)
      c.disc(e.x + i + 2, e.y + 5 + ((i / 4 + k) % 2), 2 + i / 14,
             shade(col(170, 166, 160), 110 - i));
  }
  // A missile's exhaust and trail.
  for (int k = 0; k < 4; ++k) {
    e = cell_of(SPRITE_FIGHT_TRAIL + k);
    const int cx = e.x + 8, cy = e.y + 8;
    if (k == 0)
      c.disc(cx, cy, 4, col(255, 200, 80));
    else
      puff(c, cx, cy, 2 + k, shade(col(230, 230, 226), 100 - 12 * k));
  }
  // Falling bombs against day and night sky (spare).
  for (int b = 0; b < 2; ++b)
    for (int k = 0; k < 7; ++k) {
      // The same seven frames for both skies, the bomb one pixel lower each frame.
      e = cell_of((b == 0 ? SPRITE_FIGHT_BOMBS_DAY : SPRITE_FIGHT_BOMBS_NIGHT) + k);
      c.ellipse(e.x + 12, e.y + 4 + k, 2, 3, col(60, 64, 70));
      c.line(e.x + 10, e.y + 1 + k, e.x + 14, e.y + 1 + k, col(60, 64, 70));
    }
  // Tracers of the first and second party, and the heavy guns.
  for (int k = 0; k < 3; ++k) {
    e = cell_of(SPRITE_FIGHT_TRACERS + k);
    // One pixel row per kind, in dashes of 8 lit and 4 dark pixels, shifted 4 px per kind.
    for (int i = 0; i < e.width; ++i)
      if ((i + k * 4) % 12 < 8)
        c.set(e.x + i, e.y,
              k == 0   ? col(255, 240, 90)
              : k == 1 ? col(255, 110, 50)
                       : col(255, 255, 220));
  }
}

}  // namespace

bool write_battle_sheets(Kit& kit) {
  // All 130 day chips share one sheet, found through the first chip's cell.
  const int day_slot = cell_of(vk::SPRITE_CHIPS_DAY).slot;
  Canvas day = sheet_canvas(day_slot);
  for (int k = 1; k <= CHIP_MAX; ++k) {
    const vk::sprite_cell e = cell_of(vk::SPRITE_CHIPS_DAY + k - 1);
    chip(day, e.x, e.y, k);
  }
  if (!sheet_write(kit, day_slot, day)) return false;
  // The day sheet must be complete here: each night bank reads the day canvas at every pixel of
  // its own canvas. Bank b's sheet is found through night sprite 130 * b.
  for (int bank = 0; bank < 3; ++bank) {
    const int slot = cell_of(vk::SPRITE_CHIPS_NIGHT + CHIP_MAX * bank).slot;
    Canvas c = sheet_canvas(slot);
    // Each pixel is taken from the same position on the day canvas, so every chip keeps its place
    // on the night sheets.
    for (int j = 0; j < c.h; ++j)
      for (int i = 0; i < c.w; ++i) c.set(i, j, night_bank(day.get(i, j), bank));
    if (!sheet_write(kit, slot, c)) return false;
  }
  const int bom_slot = cell_of(vk::SPRITE_FIGHT_EMBLEMS).slot;
  Canvas bom = sheet_canvas(bom_slot);
  draw_bom(bom);
  // The scene file and the unread picture files are written only after every sheet succeeds.
  return sheet_write(kit, bom_slot, bom) && write_battle_scenes(kit);
}

}  // namespace datakit
