// Neighbours, distance and the walks over the ring lists.
#include "world/hex.h"
#include "world/town.h"

namespace vk {

// Both parities list their neighbours in the same order: west, upper-left, upper-right, east,
// lower-right, lower-left. An odd row sits half a hex to the right, so its upper and lower pairs
// use dx 0 and +1 where an even row uses -1 and 0.
const int8_t hex_neighbour[2][6][2] = {
    {{-1, 0}, {-1, -1}, {0, -1}, {1, 0}, {0, 1}, {-1, 1}},
    {{-1, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}},
};

void hex_mark_radius(int x, int y, int r) {
  hex_ring_walk(x, y, r, [](int hx, int hy) { hex_flags[map_index(hx, hy)] |= HEX_MARK; });
}

void hex_marks_clear() {
  // Clears only the mark bit and keeps every other flag of each hex.
  for (uint8_t& f : hex_flags) f &= static_cast<uint8_t>(~HEX_MARK);
}

namespace {

hex_disc_table hex_disc_table_make() {
  hex_disc_table t{};
  for (int parity = 0; parity < 2; ++parity) {
    // A centre at column 31 on row 30 or 31 keeps even a radius-16 disc inside the 64 x 64 map.
    // The runs measured here therefore hold for any centre of the same row parity.
    const int cx = 31, cy = 30 + parity;
    for (int r = 0; r <= HR_RADIUS_MAX; ++r)
      for (int dy = -r; dy <= r; ++dy) {
        // The run starts empty, with last below first. The first dx within radius opens it and
        // each later one extends it; this is enough because each row of a disc is contiguous.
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

}  // namespace

const hex_disc_table hex_disc = hex_disc_table_make();

void search_mark(int x, int y, int r, uint8_t bit) {
  hex_disc_rows(x, y, r, [bit](int hy, int from, int to) {
    uint8_t* row = &search_map[map_index(0, hy)];
    for (int hx = from; hx <= to; ++hx) row[hx] |= bit;
  });
}

void threat_add(int x, int y, int r, uint8_t* map, uint8_t w) {
  hex_ring_walk(x, y, r, [map, w](int hx, int hy) {
    uint8_t& c = map[map_index(hx, hy)];
    // The sum wraps modulo 256 through the cast; nothing caps the count.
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
