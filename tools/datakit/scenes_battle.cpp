// TOWNTEBL.VKD: the 36 ground scenes of the battle views, 16 x 10 chips each. Scenes 0-31 are a
// building kind seen from above (kind x 4 + variant; the variants of the four owners differ in
// layout), 32 open country, 33 the coast, 34 the desert, 35 hills and mountains. The battle
// views also open LFCHR1.VKD, LFCHR2.VKD, BOMBS.VKD and BOMBFLG.VKD without reading them.
#include "scenes_battle.h"

#include <cstring>
#include <string>

namespace datakit {

namespace {

// Each scene is ROWS x COLS chip bytes (160), written row by row.
constexpr int COLS = 16, ROWS = 10;

// g holds chip numbers by [row][column]; seed varies the noise per scene.
struct Scene {
  uint8_t g[ROWS][COLS];
  unsigned seed;

  // A small deterministic noise per cell.
  int roll(int c, int r, int n) const {
    // A pure hash of seed and cell, so equal arguments always give the same value in 0..n-1; n
    // must be positive. Callers also pass a counter as c and a fixed tag as r to draw independent
    // values, e.g. (k, 11) and (k, 12) in countryside.
    unsigned h = seed * 2654435761u ^ (c * 40503u + r * 9176u + 7u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<int>(h % static_cast<unsigned>(n));
  }
  // Clipped to the grid, as are vary and set, so callers may pass corners past the edges.
  void fill(int c0, int r0, int c1, int r1, uint8_t chip) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        if (r >= 0 && r < ROWS && c >= 0 && c < COLS) g[r][c] = chip;
  }
  // Chips first .. first + n - 1 chosen by the noise.
  void vary(int c0, int r0, int c1, int r1, uint8_t first, int n) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        if (r >= 0 && r < ROWS && c >= 0 && c < COLS)
          g[r][c] = static_cast<uint8_t>(first + roll(c, r, n));
  }
  void set(int c, int r, uint8_t chip) {
    if (r >= 0 && r < ROWS && c >= 0 && c < COLS) g[r][c] = chip;
  }
  // Not clipped. A vertical road cell becomes a crossing, so whichever of road_h and road_v runs
  // second makes the crossings.
  void road_h(int r, int c0 = 0, int c1 = COLS - 1) {
    for (int c = c0; c <= c1; ++c) g[r][c] = g[r][c] == CH_ROAD_V ? CH_ROAD_X : CH_ROAD_H;
  }
  void road_v(int c, int r0 = 0, int r1 = ROWS - 1) {
    for (int r = r0; r <= r1; ++r) g[r][c] = g[r][c] == CH_ROAD_H ? CH_ROAD_X : CH_ROAD_V;
  }
  // Plain meadow chips 1-6.
  void meadow() { vary(0, 0, COLS - 1, ROWS - 1, CH_GRASS, 6); }
  // Scattered bushes and fields over the meadow.
  void countryside(int fields) {
    meadow();
    // Each patch is 2-3 columns by 2 rows of field chips 11-20, anchored at a column 0-12 and a
    // row 0-7.
    for (int k = 0; k < fields; ++k) {
      int c = roll(k, 11, COLS - 3), r = roll(k, 12, ROWS - 2);
      vary(c, r, c + 1 + roll(k, 13, 2), r + 1, CH_FIELD, 10);
    }
    // Six cells get meadow-with-bushes chips 7-10; they may land on fields.
    for (int k = 0; k < 6; ++k)
      set(roll(k, 21, COLS), roll(k, 22, ROWS), CH_GRASS + 6 + roll(k, 23, 4));
  }
  void woods(int c0, int r0, int c1, int r1) {
    // A scattered-forest chip at the top-left corner and pines at the bottom-right corner.
    vary(c0, r0, c1, r1, CH_FOREST, 8);
    set(c0, r0, CH_FOREST + 2);
    set(c1, r1, CH_PINES);
  }
  // Swaps each row end for end; flip turns the chips with a side (shores, runway ends) so they
  // still face the right way.
  void mirror() {
    for (int r = 0; r < ROWS; ++r)
      for (int c = 0; c < COLS / 2; ++c) {
        uint8_t a = flip(g[r][c]), b = flip(g[r][COLS - 1 - c]);
        g[r][c] = b;
        g[r][COLS - 1 - c] = a;
      }
  }
  static uint8_t flip(uint8_t chip) {
    switch (chip) {
      case CH_SHORE_W: return CH_SHORE_E;
      case CH_SHORE_E: return CH_SHORE_W;
      case CH_RUNWAY_W: return CH_RUNWAY_E;
      case CH_RUNWAY_E: return CH_RUNWAY_W;
      default: return chip;
    }
  }
};

// The avenues are written over the blocks and the towers. Column 7 sets a crossing where it meets
// the row-4 avenue.
void metropolis(Scene& s) {
  s.vary(0, 0, 15, 9, CH_BLOCK, 5);
  for (int k = 0; k < 8; ++k) s.set(s.roll(k, 1, 16), s.roll(k, 2, 10), CH_TOWER);
  for (int c = 0; c < 16; ++c) s.set(c, 4, CH_AVENUE_H);
  for (int r = 0; r < 10; ++r) s.set(7, r, r == 4 ? CH_ROAD_X : CH_AVENUE_V);
  s.road_h(8);
  s.road_v(12);
  s.fill(9, 1, 10, 2, CH_PARK);
  s.set(8, 5, CH_PLAZA);
  s.set(3, 6, CH_PLAZA);
  s.set(2, 2, CH_RAIL_YARD);
  s.set(3, 2, CH_RAIL_YARD);
}

// road_v runs after road_h, so (8, 5) becomes a crossing.
void city(Scene& s) {
  s.countryside(2);
  s.vary(3, 1, 12, 8, CH_BLOCK, 5);
  s.vary(1, 0, 2, 9, CH_HOUSES, 8);
  s.vary(13, 0, 14, 9, CH_HOUSES, 8);
  s.road_h(5);
  s.road_v(8, 0, 9);
  s.set(5, 3, CH_TOWER);
  s.set(10, 7, CH_TOWER);
  s.set(6, 2, CH_PARK);
  s.set(9, 6, CH_PLAZA);
  s.set(4, 7, CH_CHURCH);
}

// The T junction at (7, 5) is set twice because the houses overwrite the first roads.
void town(Scene& s) {
  s.countryside(6);
  s.road_h(5);
  s.road_v(7, 0, 5);
  s.set(7, 5, CH_ROAD_TN);
  // Covers row 5 from column 4 to 10 and column 7 from row 3 to 7. The road row, the junction and
  // the road above it are therefore rewritten below.
  s.vary(4, 3, 10, 7, CH_HOUSES, 8);
  s.road_h(5, 0, 15);
  s.set(7, 5, CH_ROAD_TN);
  for (int r = 0; r < 5; ++r) s.set(7, r, CH_ROAD_V);
  s.set(8, 4, CH_CHURCH);
  s.set(5, 6, CH_GARDEN);
  s.set(9, 2, CH_GARDEN);
  s.woods(12, 0, 15, 2);
  s.set(2, 8, CH_FARM);
}

// The rail runs along the bottom row. The access road stops at row 8, and its cell on row 9 is the
// road-over-rail chip.
void big_factory(Scene& s) {
  s.countryside(1);
  s.fill(2, 1, 13, 8, CH_YARD);
  s.fill(3, 2, 6, 3, CH_HALL);
  s.fill(8, 2, 12, 3, CH_SAWTOOTH);
  s.fill(3, 5, 7, 6, CH_SAWTOOTH);
  s.fill(9, 5, 12, 6, CH_HALL + 1);
  s.set(7, 2, CH_CHIMNEY);
  s.set(8, 6, CH_CHIMNEY);
  s.set(13, 2, CH_CHIMNEY);
  s.fill(3, 8, 6, 8, CH_WAREHOUSE);
  s.fill(9, 8, 12, 8, CH_TANK);
  for (int c = 0; c < 16; ++c) s.set(c, 9, CH_RAIL_H);
  s.road_v(14, 0, 8);
  s.set(14, 9, CH_ROAD_RAIL);
  s.road_h(4, 2, 13);
}

// road_v covers a single cell above the road on row 8; that cell of the road row then becomes a
// junction from above.
void factory(Scene& s) {
  s.countryside(5);
  s.fill(5, 2, 11, 7, CH_YARD);
  s.fill(6, 3, 8, 4, CH_HALL);
  s.fill(9, 3, 10, 4, CH_SAWTOOTH);
  s.set(10, 6, CH_CHIMNEY);
  s.fill(6, 6, 9, 6, CH_WAREHOUSE);
  s.road_h(8);
  s.road_v(8, 7, 7);
  s.set(8, 8, CH_ROAD_TN);
  s.woods(0, 0, 2, 2);
}

// The row-9 road and the column-1 road meet at a T junction at (1, 9).
void refinery(Scene& s) {
  s.vary(0, 0, 15, 9, CH_SAND, 4);
  s.fill(2, 1, 13, 8, CH_YARD);
  for (int r = 2; r <= 7; r += 2)
    for (int c = 3; c <= 12; c += 2) s.set(c, r, s.roll(c, r, 3) ? CH_TANK : CH_TANKS);
  s.fill(3, 3, 12, 3, CH_PIPES);
  s.fill(3, 5, 12, 5, CH_PIPES);
  s.set(8, 4, CH_CRACKER);
  s.set(11, 6, CH_CRACKER);
  s.set(5, 7, CH_CRACKER);
  s.set(0, 8, CH_DERRICK);
  s.set(14, 1, CH_DERRICK);
  s.set(15, 7, CH_DERRICK);
  s.road_h(9);
  s.road_v(1, 0, 8);
  s.set(1, 9, CH_ROAD_TN);
}

// vary with n = 1 always picks CH_AIR_GRASS, so this fills the whole scene.
void airport(Scene& s) {
  s.vary(0, 0, 15, 9, CH_AIR_GRASS, 1);
  s.vary(0, 7, 15, 9, CH_GRASS, 6);
  s.set(1, 5, CH_RUNWAY_W);
  // Columns 3, 6, 9 and 12 carry the marked runway chip; columns 1 and 14 hold the ends.
  for (int c = 2; c <= 13; ++c) s.set(c, 5, c % 3 == 0 ? CH_RUNWAY_MARK : CH_RUNWAY);
  s.set(14, 5, CH_RUNWAY_E);
  s.fill(2, 4, 13, 4, CH_TAXIWAY);
  s.fill(3, 2, 12, 3, CH_APRON);
  s.fill(4, 1, 6, 1, CH_HANGAR);
  s.fill(9, 1, 11, 1, CH_HANGAR);
  s.set(7, 1, CH_CONTROL);
  s.set(8, 1, CH_RADAR);
  s.set(5, 3, CH_PARKED);
  s.set(9, 2, CH_PARKED);
  s.set(11, 3, CH_PARKED);
  s.road_h(0);
  s.set(2, 8, CH_FARM);
  s.woods(12, 7, 15, 9);
}

// Top to bottom: houses on rows 0-2, quay on rows 3-4, the quay edge on row 5, water on rows 6-8
// and deep water on row 9.
void port(Scene& s) {
  s.vary(0, 0, 15, 2, CH_HOUSES, 8);
  s.fill(0, 3, 15, 4, CH_QUAY);
  s.fill(0, 5, 15, 5, CH_QUAY_EDGE);
  s.vary(0, 6, 15, 9, CH_WATER, 2);
  s.fill(0, 9, 15, 9, CH_DEEP);
  s.fill(2, 3, 4, 3, CH_DOCK_SHED);
  s.fill(10, 3, 12, 3, CH_DOCK_SHED);
  s.set(6, 4, CH_CRANE);
  s.set(9, 4, CH_CRANE);
  s.set(13, 4, CH_CRATES);
  s.set(14, 4, CH_CRATES);
  s.set(7, 6, CH_PIER);
  s.set(7, 7, CH_PIER);
  s.set(4, 6, CH_SHIP);
  s.set(11, 7, CH_SHIP);
  s.set(14, 8, CH_BOAT);
  s.set(1, 6, CH_DRY_DOCK);
  s.road_h(2);
}

void open_country(Scene& s) {
  s.countryside(7);
  s.road_h(6);
  s.road_v(10, 0, 5);
  s.set(10, 6, CH_ROAD_TN);
  s.woods(1, 0, 4, 2);
  s.woods(12, 8, 15, 9);
  s.set(11, 4, CH_FARM);
  // The rail is written after the road, so column 10 of row 3 becomes the road-over-rail chip.
  for (int c = 0; c < 16; ++c) s.set(c, 3, c == 10 ? CH_ROAD_RAIL : CH_RAIL_H);
}

// Final layout: fields on rows 0-1 with a road along row 0, the shore on row 2, shallow water on
// rows 3-6, deep water on rows 7-9. Later fills cover everything the first two calls draw.
void coast(Scene& s) {
  s.vary(0, 0, 15, 9, CH_WATER, 2);
  s.countryside(2);
  s.fill(0, 0, 15, 1, CH_GRASS);
  s.vary(0, 0, 15, 1, CH_FIELD, 6);
  for (int c = 0; c < 16; ++c) s.set(c, 2, CH_SHORE_N);
  s.vary(0, 3, 15, 6, CH_WATER, 2);
  s.fill(0, 7, 15, 9, CH_DEEP);
  s.set(3, 2, CH_BEACH);
  s.set(4, 2, CH_BEACH);
  s.set(12, 3, CH_REEDS);
  s.set(13, 3, CH_REEDS);
  s.set(8, 6, CH_ISLET);
  s.set(5, 5, CH_BOAT);
  s.road_h(0);
}

void desert(Scene& s) {
  s.vary(0, 0, 15, 9, CH_SAND, 4);
  for (int k = 0; k < 14; ++k)
    s.set(s.roll(k, 3, 16), s.roll(k, 4, 10), CH_DUNES + s.roll(k, 5, 3));
  for (int k = 0; k < 8; ++k) s.set(s.roll(k, 6, 16), s.roll(k, 7, 10), CH_SCRUB + s.roll(k, 8, 3));
  // The track is written last and cuts through any dunes or scrub on row 7.
  for (int c = 0; c < 16; ++c) s.set(c, 7, CH_TRACK_H);
}

void hills(Scene& s) {
  s.vary(0, 0, 15, 9, CH_ROCK, 3);
  s.vary(0, 5, 15, 9, CH_SLOPE, 3);
  // One ridge cell per column 2-13, on row 2 or 3 by the noise.
  for (int c = 2; c < 14; ++c) s.set(c, 2 + s.roll(c, 9, 2), CH_RIDGE + s.roll(c, 10, 2));
  s.set(4, 1, CH_PEAK);
  s.set(10, 1, CH_PEAK + 1);
  s.woods(0, 7, 3, 9);
  s.set(12, 8, CH_PINES);
  s.set(13, 8, CH_PINES);
}

// Scene n below 32 uses kinds[n / 4]; e.g. scene 13 is big_factory, variant 1.
void (*const kinds[8])(Scene&) = {metropolis, city,     town,    big_factory,
                                  factory,    refinery, airport, port};

// Each scene gets seed n * 97 + 13, so no two scenes share their noise. Variants 1 and 3 are also
// mirrored, e.g. scene 6 is town, variant 2, seed 595, unmirrored.
std::string scenes() {
  std::string out;
  for (int n = 0; n < 36; ++n) {
    Scene s;
    // Every cell starts as grass, so cells a layout never writes stay meadow.
    std::memset(s.g, CH_GRASS, sizeof(s.g));
    s.seed = static_cast<unsigned>(n * 97 + 13);
    if (n < 32) {
      kinds[n / 4](s);
      if (n % 4 == 1 || n % 4 == 3) s.mirror();
    } else if (n == 32) {
      open_country(s);
    } else if (n == 33) {
      coast(s);
    } else if (n == 34) {
      desert(s);
    } else {
      hills(s);
    }
    // 36 scenes of 160 bytes give 5760 bytes.
    out.append(reinterpret_cast<const char*>(s.g), sizeof(s.g));
  }
  return out;
}

}  // namespace

// && stops at the first failed write, leaving the later files unwritten.
bool write_battle_scenes(Kit& kit) {
  // The views only check that these picture files exist.
  const std::string mark = "VK";
  return write_file(kit, "DATA1/TOWNTEBL.VKD", scenes()) &&
         write_file(kit, "DATA1/LFCHR1.VKD", mark) && write_file(kit, "DATA1/LFCHR2.VKD", mark) &&
         write_file(kit, "DATA2/BOMBS.VKD", mark) && write_file(kit, "DATA2/BOMBFLG.VKD", mark);
}

}  // namespace datakit
