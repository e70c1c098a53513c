// The put of a cached tile against the plain copy out of the cache: the cells, their halves and
// the detail cells, keyed and not, inside the page, at its edges, off it, onto a lost page and
// onto the cache itself give the pixels and the error boxes that surface_blt gives.
#include <gtest/gtest.h>

#include <random>

#include "engine/sprite.h"
#include "engine/surface.h"
#include "engine/video.h"
#include "video_fixture.h"

namespace {

using namespace vk;

class CachedPutTest : public fakes::VideoTest {};

enum put_kind { CELL8, CELL8_LEFT, CELL8_RIGHT, CELL16, CELL16_LEFT, CELL16_RIGHT, LINE8 };

void entry_set(put_kind kind, int x, int y) {
  switch (kind) {
    case CELL8: disp_set_cell8(0, 3, x, y); break;
    case CELL8_LEFT: disp_set_cell8_half(0, 3, x, y, 1); break;
    case CELL8_RIGHT: disp_set_cell8_half(0, 3, x, y, 0); break;
    case CELL16: disp_set_cell16(0, 3, x, y); break;
    case CELL16_LEFT: disp_set_cell16_half(0, 3, x, y, 1); break;
    case CELL16_RIGHT: disp_set_cell16_half(0, 3, x, y, 0); break;
    case LINE8: disp_set(0, 842, x, y); break;
  }
}

// The rectangle of the cache's corner the entry copies.
RECT corner_of(put_kind kind) {
  switch (kind) {
    case CELL8: return RECT{0, 0, 8, 6};
    case CELL8_LEFT: return RECT{0, 0, 4, 6};
    case CELL8_RIGHT: return RECT{4, 0, 8, 6};
    case CELL16: return RECT{0, 0, 16, 12};
    case CELL16_LEFT: return RECT{0, 0, 8, 12};
    case CELL16_RIGHT: return RECT{8, 0, 16, 12};
    case LINE8: break;
  }
  const sprite_info_rec& s = spriteInfo[842];
  return RECT{0, 0, s.width, s.height};
}

TEST_F(CachedPutTest, PutsWhatTheCopyOutOfTheCacheWouldPut) {
  struct Case {
    put_kind kind;
    int x, y, top_opaque;
    bool onto_cache, page_lost, error;
  };
  const Case cases[] = {
      {CELL8, 100, 50, 0, false, false, false},
      {CELL8, 100, 50, 1, false, false, false},
      {CELL8_LEFT, 0, 0, 0, false, false, false},
      {CELL8_RIGHT, 636, 394, 0, false, false, false},  // its last column and row the page's
      {CELL8, 632, 394, 1, false, false, false},
      {CELL16, 300, 200, 0, false, false, false},
      {CELL16, 624, 388, 1, false, false, false},
      {CELL16_LEFT, 17, 5, 0, false, false, false},
      {CELL16_RIGHT, 40, 60, 1, false, false, false},
      {LINE8, 200, 100, 0, false, false, false},
      {CELL8, 633, 100, 0, false, false, true},   // a column off the page
      {CELL16, 100, 389, 1, false, false, true},  // a row off the page
      {CELL8, -1, 100, 0, false, false, true},
      {CELL8, 100, 50, 0, true, false, false},  // the cache is the drawing page
      {CELL16, 200, 100, 1, true, false, false},
      {CELL8, 100, 50, 0, false, true, true},
  };
  std::mt19937 rng(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.x << "," << c.y);
    backend.clear_boxes();
    dd_error_shown = 1;  // the error box is shown once, then no more
    // A corner of holes (the cache's key) and of pixels, over a page of noise.
    for (int j = 0; j < 16; ++j)
      for (int i = 0; i < 16; ++i)
        cache_surface->row(j)[i] = rng() % 3 == 0 ? cache_surface->key : rgb(i, j, 7);
    for (uint32_t& p : draw_target->pixels) p = rng() & 0xFFFFFF;
    Surface* const page = draw_target;
    if (c.onto_cache) draw_target = cache_surface;
    tile_top_opaque = c.top_opaque;
    entry_set(c.kind, c.x, c.y);
    const bool keyed = !(disp_list[0].info->opaque && c.top_opaque);
    // What the plain copy makes, on copies of the two surfaces.
    Surface want = *draw_target, corner = *cache_surface;
    const int err =
        c.page_lost ? DDERR_SURFACELOST
                    : surface_blt(&want, c.x, c.y, &corner, corner_of(c.kind), keyed ? BLT_KEY : 0);
    draw_target->lost = c.page_lost;
    disp_draw_cached(0);
    draw_target->lost = false;
    EXPECT_EQ(err != DD_OK, c.error);
    EXPECT_EQ(backend.boxes().empty(), !c.error);
    EXPECT_TRUE(draw_target->pixels == want.pixels);
    draw_target = page;
  }
  dd_error_shown = 1;
}

}  // namespace
