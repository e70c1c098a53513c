// Hex geometry of the 64 x 64 map (odd rows shifted half a hex to the right): neighbours,
// distance, the ring lists of hr_dat.bin with the walks over them, and straight hex lines.
#pragma once
#include <cstdint>

namespace vk {

constexpr int HR_RADIUS_MAX = 16;
constexpr int HR_PAIRS = 816;  // 3 x 16 x 17: every hex within radius 16 of a centre
constexpr int HR_DAT_SIZE = 6 + 34 + 2 * 2 * HR_PAIRS;
static_assert(HR_DAT_SIZE == 3304);

// The six neighbours (dx, dy) of a hex on an even row [0] and on an odd row [1].
extern const int8_t hex_neighbour[2][6][2];

alignas(4) extern uint8_t hr_dat[HR_DAT_SIZE];
extern const int16_t* hr_radius_index;  // 17 entries
extern const int8_t* hr_even_list;      // (dx, dy) pairs, ring by ring
extern const int8_t* hr_odd_list;

// Hexes between two hexes. Written here, where every caller sees it, since it is asked for in
// the inner loops of the flight and the searches.
inline int16_t hex_distance(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (x1 == x2 && y1 == y2) return 0;
  const int dx = x1 > x2 ? x1 - x2 : x2 - x1;
  const int dy = y1 > y2 ? y1 - y2 : y2 - y1;
  const bool odd = (y1 & 1) != 0;
  const int t = ((odd && x1 < x2) || (!odd && x1 >= x2)) ? dy + 1 : dy;
  const int d = dx + dy - t / 2;  // t is never negative
  return static_cast<int16_t>(d > dy ? d : dy);
}
// Replaces (x, y) by the hex after it on the straight line (x0, y0)-(x1, y1): 0, or -1 when
// (x, y) is not on the line before its end.
int hex_line_next(int x0, int y0, int x1, int y1, int* x, int* y);

// Calls f(x, y) for every hex of the straight line (x0, y0)-(x1, y1) after its start, in order and
// each once, for as long as f returns true: the hexes hex_line_next gives one by one, in one pass.
// Columns are counted in half hexes (X = 2x + (y & 1)) so that the shifted odd rows fall on whole
// numbers; the line takes one of three shapes by how steeply it climbs.
template <typename F>
void hex_line_walk(int x0, int y0, int x1, int y1, F f) {
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  const int F1 = 2 * x1 + (y1 & 1), G = 2 * x0 + (y0 & 1);
  const int h = sign(F1 - G), L = F1 - G < 0 ? G - F1 : F1 - G;
  const int m = sign(y1 - y0), T = y1 - y0 < 0 ? y0 - y1 : y1 - y0;
  const int u = L - 1;
  const bool right = h == 1;
  // The shapes produce a hex more than once in a row; each goes to f once. False when f stops.
  int e = x0, b = y0;
  auto produce = [&](int c, int w) {
    const bool fresh = c != e || w != b;
    e = c;
    b = w;
    return !fresh || f(c, w);
  };

  if (2 * T < L) {  // flat
    const int end = F1 + (right ? 0 : 1);
    int err = u / 2;
    int A = 2 * y0 + (m == 1 ? 0 : 1);
    int g = G + (right ? 1 : 0);
    for (;;) {
      const int D = 2 * T + err + 1;
      err = D < u ? D : D - u;
      if (g == end) return;
      g += h;
      if (D >= u) A += m;
      if (!produce((g - ((A / 2) & 1)) / 2, A / 2)) return;
    }
  } else if (T < L) {  // medium
    const int end = F1 + (right ? 1 : 0);
    int g = G + (right ? 0 : 1);
    int v = L / 2 + 1;
    while (g != end) {
      g += h;
      v += T - 1;
      const int w = v < L ? b : b + m;
      if (!produce((g - (w & 1)) / 2, w)) return;
      if (v >= L) v -= L;
    }
  } else {  // steep
    int w = 2 * x0 + (right ? 1 : 0) + (((y0 & 1) || h == 0) ? 1 : 0);
    int a = T / 2;
    for (;;) {
      const int D = L + a - (L > 0 ? 1 : 0);
      a = D < T ? D : D - T;
      if (b == y1) return;
      if (D >= T) w += h;
      const int next = b + m;
      if (!produce((w - (next & 1)) / 2, next)) return;
    }
  }
}

// Fills a table in the layout of hr_dat.bin (the data kit writes it; the loader falls back on it).
void hr_dat_build(uint8_t out[HR_DAT_SIZE]);
// Checks a table in that layout read from a file of `size` bytes: null when sound.
const char* hr_dat_check(const uint8_t* data, int size);
// Why the last hr_dat_load did not take the file ("" when it did, or when there was none).
extern const char* hr_dat_refusal;
// Pairs of all hexes within radius r (0..16) in the ring lists.
int hr_pairs_within(int r);

// Calls f(x, y) for the centre and every hex within radius r (at most 16) that lies on the map;
// a centre off the map is left out, the hexes around it that lie on the map are not.
template <typename F>
void hex_ring_walk(int x, int y, int r, F f) {
  if (x >= 0 && x <= 63 && y >= 0 && y <= 63) f(x, y);
  if (r <= 0) return;
  const int8_t* list = (y & 1) ? hr_odd_list : hr_even_list;
  int n = hr_pairs_within(r);
  for (int i = 0; i < n; ++i) {
    int hx = x + list[2 * i], hy = y + list[2 * i + 1];
    if (hx >= 0 && hx <= 63 && hy >= 0 && hy <= 63) f(hx, hy);
  }
}

// The hexes within radius r of a centre, row by row: for a centre on an even [0] or an odd [1]
// row, the first and the last dx of its row dy (index r + dy). Each row of a hex disc is one run
// of hexes, so a walk over whole runs reaches the hexes of hex_ring_walk with a loop per row
// instead of a pair of the ring lists per hex. The runs come from the same hex geometry as the
// ring lists, which the loader takes only when they equal it; nothing changes them after.
struct hex_disc_run {
  int8_t first, last;
};
struct hex_disc_table {
  hex_disc_run run[2][HR_RADIUS_MAX + 1][2 * HR_RADIUS_MAX + 1];
};
extern const hex_disc_table hex_disc;

// The hexes of hex_ring_walk(x, y, r) as runs of a map row: f(y, first x, last x) for every row
// with any of them on the map.
template <typename F>
void hex_disc_rows(int x, int y, int r, F f) {
  // Without the ring lists a walk reaches the centre only; so does a radius of 0.
  if (hr_pairs_within(r) == 0) {
    if (x >= 0 && x <= 63 && y >= 0 && y <= 63) f(y, x, x);
    return;
  }
  if (r > HR_RADIUS_MAX) r = HR_RADIUS_MAX;
  const hex_disc_run* runs = hex_disc.run[y & 1][r];
  const int top = y - r < 0 ? 0 : y - r, bottom = y + r > 63 ? 63 : y + r;
  for (int hy = top; hy <= bottom; ++hy) {
    const hex_disc_run& run = runs[r + hy - y];
    const int from = x + run.first < 0 ? 0 : x + run.first;
    const int to = x + run.last > 63 ? 63 : x + run.last;
    if (from <= to) f(hy, from, to);
  }
}

void hex_mark_radius(int x, int y, int r);
void hex_marks_clear();
// ORs `bit` into search_map around (x, y).
void search_mark(int x, int y, int r, uint8_t bit);
// Adds w (modulo 256) to map around (x, y).
void threat_add(int x, int y, int r, uint8_t* map, uint8_t w);

// Empty hooks of the palette effects and the thumbnail.
int palette_fade_start(const void* table, int a, int b);
int palette_fade_step(int n);
void thumb_draw_hook();

}  // namespace vk
