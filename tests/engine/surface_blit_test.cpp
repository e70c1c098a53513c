// The blits and fills that take whole rows at a time against the plain pixel-by-pixel rules: a
// table of clip and key cases, then many random rectangles, both on two surfaces and on one.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/surface.h"

namespace {

using namespace vk;

// The rules as a loop over single pixels: a rectangle outside either surface is refused whole;
// a keyed source pixel equal to the key is left out; the source is read as it was before.
int reference_blt(Surface* dst, int x, int y, const Surface* src, const RECT& r, int flags) {
  auto inside = [](const RECT& q, int w, int h) {
    return q.left >= 0 && q.top >= 0 && q.left < q.right && q.top < q.bottom && q.right <= w &&
           q.bottom <= h;
  };
  if (!inside(r, src->width, src->height)) return DDERR_INVALIDRECT;
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (!inside(RECT{x, y, x + w, y + h}, dst->width, dst->height)) return DDERR_INVALIDRECT;
  const std::vector<uint32_t> before = src->pixels;
  const bool keyed = (flags & BLT_KEY) && src->has_key;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const uint32_t v = before[static_cast<size_t>(r.top + j) * src->width + r.left + i];
      if (!keyed || v != src->key) dst->row(y + j)[x + i] = v;
    }
  return DD_OK;
}

void reference_fill(Surface* dst, const RECT& r, uint32_t pixel) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (x >= 0 && y >= 0 && x < dst->width && y < dst->height) dst->row(y)[x] = pixel;
}

struct Pair {
  Surface* a;
  Surface* b;
  Pair(int w, int h) : a(surface_new(w, h, false)), b(surface_new(w, h, false)) {}
  ~Pair() {
    surface_free(a);
    surface_free(b);
  }
};

// Random pixels with many of them the key, so that runs of every length come up.
void scatter(Surface* s, std::mt19937& rng, uint32_t key) {
  for (uint32_t& p : s->pixels) p = rng() % 3 == 0 ? key : (rng() & 0xFFFFFF);
}

void copy_pixels(Surface* to, const Surface* from) {
  to->pixels = from->pixels;
  to->key = from->key;
  to->has_key = from->has_key;
}

constexpr uint32_t KEY = 0x777777;

TEST(FastBlit, TableOfClipAndKeyCases) {
  struct Case {
    int sw, sh, dw, dh;
    RECT r;
    int x, y, flags;
    bool has_key;
  };
  const Case cases[] = {
      {16, 12, 40, 30, {0, 0, 16, 12}, 3, 4, BLT_KEY, true},    // whole sheet, keyed
      {16, 12, 40, 30, {0, 0, 16, 12}, 3, 4, 0, true},          // key present but not asked
      {16, 12, 40, 30, {0, 0, 16, 12}, 3, 4, BLT_KEY, false},   // asked but no key set
      {16, 12, 40, 30, {4, 0, 8, 6}, 0, 0, BLT_KEY, true},      // half cell at the corner
      {16, 12, 40, 30, {0, 0, 1, 1}, 39, 29, BLT_KEY, true},    // one pixel at the far corner
      {16, 12, 40, 30, {0, 0, 16, 12}, 25, 19, BLT_KEY, true},  // reaches past the right edge
      {16, 12, 40, 30, {0, 0, 16, 12}, -1, 0, 0, true},         // starts left of the surface
      {16, 12, 40, 30, {0, 0, 17, 12}, 0, 0, 0, true},          // source wider than its sheet
      {16, 12, 40, 30, {5, 5, 5, 9}, 0, 0, BLT_KEY, true},      // empty rectangle
      {64, 8, 64, 8, {0, 0, 64, 8}, 0, 0, BLT_KEY, true},       // rows longer than a short run
      {64, 8, 70, 9, {1, 1, 63, 7}, 7, 2, 0, true},             // long unkeyed rows
      {3, 3, 3, 3, {0, 0, 3, 3}, 0, 0, BLT_KEY, true},          // fewer pixels than a group
  };
  std::mt19937 rng(21);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r.left << "," << c.r.top << "-" << c.r.right << ","
                                    << c.r.bottom << " at " << c.x << "," << c.y);
    Pair src(c.sw, c.sh), dst(c.dw, c.dh);
    scatter(src.a, rng, KEY);
    src.a->key = KEY;
    src.a->has_key = c.has_key;
    scatter(dst.a, rng, KEY);
    copy_pixels(dst.b, dst.a);
    EXPECT_EQ(surface_blt(dst.a, c.x, c.y, src.a, c.r, c.flags),
              reference_blt(dst.b, c.x, c.y, src.a, c.r, c.flags));
    EXPECT_EQ(dst.a->pixels, dst.b->pixels);
  }
}

TEST(FastBlit, RandomRectanglesMatchThePixelLoop) {
  std::mt19937 rng(1234);
  auto pick = [&rng](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
  for (int n = 0; n < 3000; ++n) {
    const int sw = pick(1, 70), sh = pick(1, 20), dw = pick(1, 90), dh = pick(1, 24);
    Pair src(sw, sh), dst(dw, dh);
    scatter(src.a, rng, KEY);
    src.a->key = KEY;
    src.a->has_key = rng() % 4 != 0;
    scatter(dst.a, rng, KEY);
    copy_pixels(dst.b, dst.a);
    const int l = pick(-2, sw), t = pick(-2, sh);
    const RECT r{l, t, l + pick(0, sw + 2), t + pick(0, sh + 2)};
    const int x = pick(-3, dw), y = pick(-3, dh), flags = rng() % 3 ? BLT_KEY : 0;
    SCOPED_TRACE(n);
    ASSERT_EQ(surface_blt(dst.a, x, y, src.a, r, flags),
              reference_blt(dst.b, x, y, src.a, r, flags));
    ASSERT_EQ(dst.a->pixels, dst.b->pixels);
  }
}

TEST(FastBlit, RandomMovesWithinOneSurface) {
  std::mt19937 rng(77);
  auto pick = [&rng](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
  for (int n = 0; n < 1500; ++n) {
    const int w = pick(2, 48), h = pick(2, 16);
    Pair one(w, h);
    scatter(one.a, rng, KEY);
    one.a->key = KEY;
    one.a->has_key = true;
    copy_pixels(one.b, one.a);
    const int l = pick(0, w - 1), t = pick(0, h - 1);
    const RECT r{l, t, l + pick(1, w - l), t + pick(1, h - t)};
    const int x = pick(0, w - 1), y = pick(0, h - 1), flags = rng() % 2 ? BLT_KEY : 0;
    SCOPED_TRACE(n);
    ASSERT_EQ(surface_blt(one.a, x, y, one.a, r, flags),
              reference_blt(one.b, x, y, one.b, r, flags));
    ASSERT_EQ(one.a->pixels, one.b->pixels);
  }
}

TEST(FastFill, RandomRectanglesAreCutToTheSurface) {
  std::mt19937 rng(5);
  auto pick = [&rng](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
  for (int n = 0; n < 2000; ++n) {
    const int w = pick(1, 80), h = pick(1, 20);
    Pair s(w, h);
    scatter(s.a, rng, KEY);
    copy_pixels(s.b, s.a);
    const RECT r{pick(-5, w + 2), pick(-5, h + 2), pick(-5, w + 5), pick(-5, h + 5)};
    const uint32_t pixel = rng() & 0xFFFFFF;
    SCOPED_TRACE(n);
    ASSERT_EQ(surface_fill(s.a, r, pixel), DD_OK);
    reference_fill(s.b, r, pixel);
    ASSERT_EQ(s.a->pixels, s.b->pixels);
  }
}

// Rows are filled in groups with the last group laid over the end: every width from a column to
// several groups, at every start within a group, whole or cut by each edge of the surface, must
// give the pixels of the plain loop and leave everything around them alone.
TEST(FastFill, EveryWidthAtEveryAlignmentAndEdge) {
  constexpr int W = 56, H = 5;
  struct Edge {
    const char* name;
    int dx, dy;  // where the box starts against the surface's own corner
  };
  const Edge edges[] = {
      {"inside", 0, 1},   {"cut left", -3, 1},      {"cut right", W - 5, 1},
      {"cut top", 0, -2}, {"cut bottom", 0, H - 2}, {"cut all round", -4, -3},
  };
  std::mt19937 rng(40);
  Pair s(W, H);
  for (const Edge& e : edges)
    for (int w = 1; w <= 40; ++w)
      for (int align = 0; align < 8; ++align) {
        const int x = e.dx < 0 ? e.dx - align : e.dx == W - 5 ? e.dx + align % 5 : e.dx + align;
        const int h = e.dx == -4 ? H + 6 : 3;
        const RECT r{x, e.dy, x + (e.dx == -4 ? W + 8 + w : w), e.dy + h};
        scatter(s.a, rng, KEY);
        copy_pixels(s.b, s.a);
        const uint32_t pixel = rng() & 0xFFFFFF;
        SCOPED_TRACE(testing::Message() << e.name << " width " << w << " at " << x);
        ASSERT_EQ(surface_fill(s.a, r, pixel), DD_OK);
        reference_fill(s.b, r, pixel);
        ASSERT_EQ(s.a->pixels, s.b->pixels);
      }
}

}  // namespace
