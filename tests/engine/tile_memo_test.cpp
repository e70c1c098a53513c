// The memo of composed tiles and the patch-and-sprite pair against the plain compositions: long
// random scripts of tile-cache layers and puts give the same page and cache with the memo as
// without it, holes, night cells, layers that compose nothing and sheets that change included.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/sprite.h"
#include "engine/tile_memo.h"
#include "engine/video.h"
#include "video_fixture.h"

namespace {

using namespace vk;

class TileMemoTest : public fakes::VideoTest {
 protected:
  const memo_check kept_checks = memo_checks;
  void TearDown() override {
    tile_memo_enabled = true;
    memo_checks = kept_checks;
    fakes::VideoTest::TearDown();
  }
};

// Holes everywhere the layers can have them: sheet keys (the layer's own transparency) and the
// composition's key grey (a hole through to what the cache held) in the cells, the pieces, the
// icons and the mountain overlays.
void sheets_holed(std::mt19937& rng) {
  for (int slot : {11, 14, 15, 16, 17, 18, 19}) {
    Surface* s = lpSprite[slot];
    ASSERT_NE(s, nullptr);
    for (uint32_t& p : s->pixels) {
      const unsigned r = rng() % 16;
      if (r == 0) p = s->key;
      if (r == 1) p = key_rgb;
    }
  }
  // Sprites of a sheet that did not load: a size, no pixels. Composing one leaves the corner's
  // top-layer flag as the layer before left it, and the cache copy follows that flag.
  for (int i = 0; i < 8; ++i)
    spriteInfo[2500 + i] = sprite_info_rec{0, 8, 6, 0, 0, 8, 6, nullptr, -1};
  tile_memo_clear();
}

// One script: what the map renderers ask of the tile cache, in any order.
struct Step {
  int what, a, b, x, y;
};

// By default few distinct values, so that sequences repeat and are found in the memo.
std::vector<Step> script(unsigned seed, int n, int values_a = 6, int values_b = 5) {
  std::mt19937 rng(seed);
  std::vector<Step> s;
  for (int i = 0; i < n; ++i) {
    const int what = static_cast<int>(rng() % 22);
    const int a = static_cast<int>(rng() % values_a), b = static_cast<int>(rng() % values_b);
    s.push_back(Step{what, a, b, static_cast<int>(rng() % 600), static_cast<int>(rng() % 380)});
  }
  return s;
}

void play(const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    switch (s.what) {
      case 0:
      case 1: tile_cache_cell8(s.a); break;
      case 2:
      case 3: tile_cache_cell16(10 + s.a); break;
      case 4: tile_cache_cell16_mount(s.a, s.b * 9); break;
      case 5: tile_cache_icon8(s.a, s.b); break;
      case 6: tile_cache_icon16(s.a, s.b * 3); break;
      case 7: tile_cache_hexchar(s.a, s.b % 4); break;
      case 8: tile_cache_road(s.a, s.b % 2 ? 4 : 0); break;
      case 9: tile_cache_line8(s.a); break;
      case 10: tile_cache_line8_on(s.a, s.b); break;
      case 11: tile_cache_mount(s.a); break;
      case 12: tile_cache_mount_on(s.a + 384, s.b); break;
      case 13: tile_cache_colour(s.b); break;
      case 14:
        tile_cache_line8(2500 - 842 + s.a % 8);
        break;  // an unbound sprite: nothing composed
      case 15: tile_put_cell8(s.a, s.x, s.y); break;
      case 16: tile_put_cell8_half(s.a, s.x, s.y, s.b % 2); break;
      case 17: tile_put_cell16(s.a, s.x, s.y); break;
      case 18: tile_put_cell16_half(s.a, s.x, s.y, s.b % 2); break;
      case 19: tile_put_line8(s.a, s.x, s.y); break;
      case 20: tile_put_mount(s.a, s.x, s.y); break;
      default: night_flag = s.b % 2; break;
    }
  }
  tile_memo_settle();
}

struct Result {
  std::vector<uint32_t> page, cache;
  int tile_top;
};

Result run(const std::vector<Step>& steps, bool memo, int passes) {
  tile_memo_enabled = memo;
  surface_fill(draw_target, RECT{0, 0, PAGE_W, PAGE_H}, rgb(1, 2, 3));
  surface_fill(cache_surface, RECT{0, 0, 32, 32}, rgb(4, 5, 6));
  night_flag = 0;
  for (int p = 0; p < passes; ++p) play(steps);
  Result r{draw_target->pixels, {}, tile_top_opaque};
  for (int j = 0; j < 16; ++j)
    r.cache.insert(r.cache.end(), cache_surface->row(j), cache_surface->row(j) + 16);
  return r;
}

// Also with every find held against the plain composition: the check leaves what a find does.
TEST_F(TileMemoTest, RandomScriptsGiveThePlainCompositionsPixels) {
  std::mt19937 rng(99);
  sheets_holed(rng);
  for (memo_check check : {memo_check::never, memo_check::every_find}) {
    memo_checks = check;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
      const std::vector<Step> steps = script(seed, 3000);
      const Result plain = run(steps, false, 2);
      const long hits = tile_memo_hits;
      const Result memo = run(steps, true, 2);
      EXPECT_GT(tile_memo_hits, hits) << seed;  // the memo was used, not just passed by
      EXPECT_TRUE(plain.page == memo.page) << seed;
      EXPECT_EQ(plain.cache, memo.cache) << seed;
      EXPECT_EQ(plain.tile_top, memo.tile_top) << seed;
    }
  }
  EXPECT_TRUE(backend.boxes().empty());
}

// A sheet changed without the clear its writer owes: the kept tiles are no longer the plain
// ones, and a checked find stops the program.
TEST_F(TileMemoTest, AFindThatIsNotThePlainCompositionStopsTheProgramWhenChecked) {
  fakes::memo_check_stops([] { run(script(7, 2000), true, 1); },
                          [] { run(script(7, 2000), true, 1); },
                          "tile memo kept wrong: [0-9]+ layers");
}

// Far more distinct tiles than the memo holds: its places are taken over again and again, by
// tiles of 8 and of 16 columns, of whole rows and of holes, each in the place its shape uses.
TEST_F(TileMemoTest, TilesReplacingOthersOfAnotherShape) {
  std::mt19937 rng(12);
  sheets_holed(rng);
  struct Case {
    unsigned seed;
    int values_a, values_b;
  };
  const Case cases[] = {{21, 40, 16}, {22, 12, 16}, {23, 48, 3}};
  for (const Case& c : cases) {
    const std::vector<Step> steps = script(c.seed, 20000, c.values_a, c.values_b);
    const Result plain = run(steps, false, 2);
    const Result memo = run(steps, true, 2);
    EXPECT_GT(tile_memo_entries(), 1500) << c.seed;  // filled, so places were taken over
    EXPECT_TRUE(plain.page == memo.page) << c.seed;
    EXPECT_EQ(plain.cache, memo.cache) << c.seed;
    EXPECT_EQ(plain.tile_top, memo.tile_top) << c.seed;
  }
}

// One tile put between every two new ones: how often the memo found it, and the page.
long one_among_many(bool memo, std::vector<uint32_t>& page) {
  tile_memo_enabled = memo;
  tile_memo_clear();
  surface_fill(draw_target, RECT{0, 0, PAGE_W, PAGE_H}, rgb(1, 2, 3));
  long found = 0;
  for (int k = 0; k < 6000; ++k) {
    const long hits = tile_memo_hits;
    tile_cache_cell8(1);
    tile_cache_hexchar(4, 2);
    tile_put_cell8(1, 8 * (k % 70), 6 * (k / 70 % 60));
    found += tile_memo_hits - hits;
    // A sequence not asked for before: cell, piece and piece.
    tile_cache_cell8(k % 48);
    tile_cache_hexchar(k / 48 % 7, k / 336 % 3);
    tile_cache_hexchar(k / 1008 % 7, 2);
    tile_put_cell8(k % 48, 8 * (k % 70) + 4, 6 * (k / 70 % 60) + 3);
  }
  page = draw_target->pixels;
  return found;
}

// A tile asked for between every two new ones stays in the memo however many come and go
// through its set; the page is what the plain compositions give.
TEST_F(TileMemoTest, ATileInUseOutlastsTheOnesPassingThrough) {
  std::mt19937 rng(14);
  sheets_holed(rng);
  std::vector<uint32_t> plain, memo;
  one_among_many(false, plain);
  EXPECT_EQ(one_among_many(true, memo), 6000 - 1);  // composed the first time only
  EXPECT_TRUE(plain == memo);
}

TEST_F(TileMemoTest, ChangedSheetsAreComposedAgain) {
  const std::vector<Step> steps = script(7, 2000);
  run(steps, true, 1);
  EXPECT_GT(tile_memo_entries(), 0);
  // New pixels on the sheets: the memo forgets its tiles and the page shows the new pixels.
  std::mt19937 rng(5);
  sheets_holed(rng);
  EXPECT_EQ(tile_memo_entries(), 0);
  const Result memo = run(steps, true, 1);
  const Result plain = run(steps, false, 1);
  EXPECT_TRUE(plain.page == memo.page);
  EXPECT_EQ(plain.cache, memo.cache);
}

TEST_F(TileMemoTest, RecordedLayersAreComposedBeforeTheCornerIsUsedElsewhere) {
  // A tile's layers, then a glyph drawn over a colour square at the corner before the tile is
  // put: the tile is what its own layers made, and the glyph what its layers made.
  for (bool memo : {false, true, true}) {
    tile_memo_enabled = memo;
    surface_fill(draw_target, RECT{0, 0, PAGE_W, PAGE_H}, rgb(1, 2, 3));
    tile_cache_cell16(3);
    tile_cache_mount(5);
    glyph8_draw(100, 100, 33, 4);
    tile_put_cell16(0, 200, 100);
    const std::vector<uint32_t> page = draw_target->pixels;
    tile_memo_enabled = false;
    surface_fill(draw_target, RECT{0, 0, PAGE_W, PAGE_H}, rgb(1, 2, 3));
    tile_cache_cell16(3);
    tile_cache_mount(5);
    glyph8_draw(100, 100, 33, 4);
    tile_put_cell16(0, 200, 100);
    EXPECT_TRUE(page == draw_target->pixels) << memo;
  }
}

TEST_F(TileMemoTest, PatchAndSpriteInOneBlitAsInTwo) {
  std::mt19937 rng(3);
  sheets_holed(rng);
  struct Case {
    int sprite, x, y, w, h, colour;
  };
  const Case cases[] = {
      {970, 100, 100, 8, 6, 0},     // the blank whole-map cell
      {1178, 200, 100, 16, 12, 0},  // the blank detail cell
      {970, -3, 50, 8, 6, 5},       // cut at the left edge
      {1178, 630, 393, 16, 12, 0},  // cut at the right and bottom bounds
      {970, 700, 50, 8, 6, 0},      // off the page
      {970, 300, 300, 16, 12, 0},   // a patch larger than the sprite: two draws
      {521, 300, 200, 8, 6, 2},     // a patch smaller than the icon (8 x 7): two draws
  };
  for (const Case& c : cases) {
    for (int pass = 0; pass < 2; ++pass) {
      surface_fill(draw_target, RECT{0, 0, PAGE_W, PAGE_H}, rgb(1, 2, 3));
      sprite_on_patch_draw(c.sprite, c.x, c.y, c.w, c.h, c.colour);
      const std::vector<uint32_t> one = draw_target->pixels;
      surface_fill(draw_target, RECT{0, 0, PAGE_W, PAGE_H}, rgb(1, 2, 3));
      colour_patch_draw(c.x, c.y, c.w, c.h, c.colour);
      sprite_draw(c.sprite, c.x, c.y);
      EXPECT_TRUE(one == draw_target->pixels) << c.sprite << " at " << c.x << "," << c.y;
    }
  }
}

// A run of equal cells, or of blank pairs, in one go gives what the cells one by one give: runs
// longer than a strip, runs reaching past the page, by night, and the state the last put leaves.
TEST_F(TileMemoTest, RunsOfCellsAsTheCellsOneByOne) {
  std::mt19937 rng(8);
  sheets_holed(rng);
  struct Case {
    int cell;
    bool big;
    int x, y, count, night;
  };
  const Case cases[] = {
      {3, false, 100, 100, 2, 0}, {3, false, 0, 0, 45, 0},   {7, false, 400, 50, 40, 1},
      {5, true, 16, 200, 25, 0},  {5, true, 8, 388, 3, 1},   {2, false, 600, 300, 6, 0},
      {9, true, 560, 300, 6, 0},  {70, false, 10, 10, 4, 0},
  };
  for (const Case& c : cases) {
    night_flag = c.night;
    surface_fill(draw_target, RECT{0, 0, PAGE_W, PAGE_H}, rgb(1, 2, 3));
    tile_top_opaque = 0;
    const int put = tile_put_cells_plain(c.cell, c.big, c.x, c.y, c.count);
    const std::vector<uint32_t> run = draw_target->pixels;
    const int run_top = tile_top_opaque, run_x = last_cell_x, run_entry_x = disp_list[0].x;
    surface_fill(draw_target, RECT{0, 0, PAGE_W, PAGE_H}, rgb(1, 2, 3));
    tile_top_opaque = 0;
    int one = 0;
    while (one < c.count &&
           tile_put_cell_plain(c.cell, c.big, c.x + (c.big ? 16 : 8) * one, c.y, 0))
      ++one;
    EXPECT_EQ(put, one) << c.cell << " x " << c.count;
    EXPECT_TRUE(run == draw_target->pixels) << c.cell << " x " << c.count;
    EXPECT_EQ(run_top, tile_top_opaque);
    EXPECT_EQ(run_x, last_cell_x);
    EXPECT_EQ(run_entry_x, disp_list[0].x);

    surface_fill(draw_target, RECT{0, 0, PAGE_W, PAGE_H}, rgb(1, 2, 3));
    const int sprite = c.big ? 1178 : 970, w = c.big ? 16 : 8, h = c.big ? 12 : 6;
    sprite_on_patch_run(sprite, c.x, c.y, w, h, c.cell & 15, c.count);
    const std::vector<uint32_t> pairs = draw_target->pixels;
    surface_fill(draw_target, RECT{0, 0, PAGE_W, PAGE_H}, rgb(1, 2, 3));
    for (int i = 0; i < c.count; ++i) {
      colour_patch_draw(c.x + w * i, c.y, w, h, c.cell & 15);
      sprite_draw(sprite, c.x + w * i, c.y);
    }
    EXPECT_TRUE(pairs == draw_target->pixels) << sprite << " x " << c.count;
  }
}

}  // namespace
