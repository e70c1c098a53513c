// Neighbours, distance and the walks over the ring lists.
#include <cstdlib>

#include "world/hex.h"
#include "world/town.h"

namespace vk {

const int8_t hex_neighbour[2][6][2] = {
    {{-1, 0}, {-1, -1}, {0, -1}, {1, 0}, {0, 1}, {-1, 1}},
    {{-1, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}},
};

int16_t hex_distance(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (x1 == x2 && y1 == y2) return 0;
  int dx = std::abs(x1 - x2);
  int dy = std::abs(y1 - y2);
  bool odd = (y1 & 1) != 0;
  int t = ((odd && x1 < x2) || (!odd && x1 >= x2)) ? dy + 1 : dy;
  int d = dx + dy - t / 2;  // t is never negative
  return static_cast<int16_t>(d > dy ? d : dy);
}

void hex_mark_radius(int x, int y, int r) {
  hex_ring_walk(x, y, r, [](int hx, int hy) { hex_flags[map_index(hx, hy)] |= HEX_MARK; });
}

void hex_marks_clear() {
  for (uint8_t& f : hex_flags) f &= static_cast<uint8_t>(~HEX_MARK);
}

namespace {

// The hexes within radius r of a centre, row by row: for a centre on an even [0] or an odd [1]
// row, the first and the last dx of its row dy (index r + dy). Each row of a hex disc is one run
// of hexes, so a mark ORs whole runs of search_map instead of walking the rings pair by pair. The
// runs come from the same hex geometry as the ring lists, which the loader takes only when they
// equal it, so both give the same hexes; nothing changes them after start-up.
struct disc_run {
  int8_t first, last;
};
struct disc_table {
  disc_run run[2][HR_RADIUS_MAX + 1][2 * HR_RADIUS_MAX + 1];
};

disc_table disc_table_make() {
  disc_table t{};
  for (int parity = 0; parity < 2; ++parity) {
    const int cx = 31, cy = 30 + parity;
    for (int r = 0; r <= HR_RADIUS_MAX; ++r)
      for (int dy = -r; dy <= r; ++dy) {
        int first = 0, last = -1;
        for (int dx = -r - 1; dx <= r + 1; ++dx) {
          if (hex_distance(cx, cy, cx + dx, cy + dy) > r) continue;
          if (last < first) first = dx;
          last = dx;
        }
        t.run[parity][r][r + dy] = {static_cast<int8_t>(first), static_cast<int8_t>(last)};
      }
  }
  return t;
}

const disc_table disc = disc_table_make();

}  // namespace

void search_mark(int x, int y, int r, uint8_t bit) {
  // Without the ring lists a walk reaches the centre only; so does a radius of 0.
  if (hr_pairs_within(r) == 0) {
    if (x >= 0 && x < MAP_W && y >= 0 && y < MAP_H) search_map[map_index(x, y)] |= bit;
    return;
  }
  if (r > HR_RADIUS_MAX) r = HR_RADIUS_MAX;
  const disc_run* runs = disc.run[y & 1][r];
  const int top = y - r < 0 ? 0 : y - r, bottom = y + r >= MAP_H ? MAP_H - 1 : y + r;
  for (int hy = top; hy <= bottom; ++hy) {
    const disc_run& run = runs[r + hy - y];
    const int from = x + run.first < 0 ? 0 : x + run.first;
    const int to = x + run.last >= MAP_W ? MAP_W - 1 : x + run.last;
    uint8_t* row = &search_map[map_index(0, hy)];
    for (int hx = from; hx <= to; ++hx) row[hx] |= bit;
  }
}

void threat_add(int x, int y, int r, uint8_t* map, uint8_t w) {
  hex_ring_walk(x, y, r, [map, w](int hx, int hy) {
    uint8_t& c = map[map_index(hx, hy)];
    c = static_cast<uint8_t>(c + w);
  });
}

int palette_fade_start(const void*, int, int) {
  return 0;
}

int palette_fade_step(int) {
  return 0;
}

void thumb_draw_hook() {}

}  // namespace vk
