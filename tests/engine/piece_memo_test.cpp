// Pieces over colour squares laid straight from the sheets against the composition at the
// corner: every window-frame piece, glyph and battle-window icon over every colour, keyed sheets
// with holes of both keys, pieces the page's bounds cut, and after a sheet's pixels and key change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "engine/piece_memo.h"
#include "engine/sprite.h"
#include "engine/tile_memo.h"
#include "engine/video.h"
#include "video_fixture.h"

namespace {

using namespace vk;

class PieceMemoTest : public fakes::VideoTest {
 protected:
  const memo_check kept_checks = memo_checks;
  void TearDown() override {
    piece_memo_enabled = true;
    memo_checks = kept_checks;
    fakes::VideoTest::TearDown();
  }
};

// Holes of the sheet's own key (the square shows through) and of the composition's key grey
// (the page shows through) on every sheet.
void sheets_holed(unsigned seed) {
  std::mt19937 rng(seed);
  for (Surface* s : lpSprite) {
    if (!s) continue;
    for (uint32_t& p : s->pixels) {
      const unsigned r = rng() % 8;
      if (r == 0) p = s->key;
      if (r == 1) p = key_rgb;
    }
  }
  tile_memo_clear();
}

struct Drawn {
  std::vector<uint32_t> page;
  int top_opaque;
  disp_rec entry;
};

enum Draw { FRAME_PIECE, GLYPH, ICON };

// The page around the piece (all that either way may write) as it is after the draw.
Drawn draw(bool direct, Draw what, int n, int colour, int x, int y) {
  piece_memo_enabled = direct;
  const int left = std::max(0, x - 8), top = std::max(0, y - 8);
  const int right = std::min(PAGE_W, x + 16), bottom = std::min(PAGE_H, y + 16);
  surface_fill(draw_target, RECT{left, top, right, bottom}, rgb(1, 2, 3));
  compose_top_opaque = 7;
  switch (what) {
    case FRAME_PIECE:
      frame_colour = colour;
      sprite_on_colour(n, x, y);
      break;
    case GLYPH: glyph8_draw(x, y, n, colour); break;
    case ICON: icon_on_colour_draw(x, y, n, colour); break;
  }
  Drawn d{{}, compose_top_opaque, disp_list[0]};
  for (int j = top; j < bottom; ++j)
    d.page.insert(d.page.end(), draw_target->row(j) + left, draw_target->row(j) + right);
  return d;
}

// Through the corner, then twice from the memo: composed into it, then found in it.
void expect_same(Draw what, int n, int colour, int x, int y) {
  const Drawn corner = draw(false, what, n, colour, x, y);
  for (int pass = 0; pass < 2; ++pass) {
    const Drawn memo = draw(true, what, n, colour, x, y);
    EXPECT_TRUE(corner.page == memo.page) << what << " " << n << " on " << colour << " at " << x;
    EXPECT_EQ(corner.top_opaque, memo.top_opaque) << n;
    EXPECT_EQ(0, std::memcmp(&corner.entry, &memo.entry, sizeof(disp_rec))) << n;
  }
}

void every_piece_over_every_colour(int x, int y) {
  const long hits = piece_memo_hits;
  for (int colour = 0; colour < 16; ++colour) {
    for (int piece = 123; piece <= 130; ++piece) expect_same(FRAME_PIECE, piece, colour, x, y);
    for (int code = 0; code < 192; ++code) expect_same(GLYPH, code, colour, x, y);
    for (int icon = 426; icon <= 437; ++icon) expect_same(ICON, icon, colour, x, y);
  }
  EXPECT_GT(piece_memo_hits, hits);  // the memo was used, not just passed by
}

TEST_F(PieceMemoTest, EveryFramePieceAndGlyphAsTheCornerComposesIt) {
  sheets_holed(1);
  every_piece_over_every_colour(200, 120);
  struct Case {
    Draw what;
    int n, colour, x, y;
  };
  const Case edges[] = {
      {GLYPH, 33, 4, -3, 50},       // cut at the left: through the corner
      {GLYPH, 33, 4, 634, 50},      // cut at column 639
      {GLYPH, 33, 4, 100, 393},     // cut at row 399
      {GLYPH, 33, 4, 631, 391},     // just inside both bounds
      {FRAME_PIECE, 0, 3, 10, 10},  // no sprite
      {ICON, 521, 5, 300, 200},     // the icons on colour squares
      {ICON, 473, 9, 300, 200},     // (16 x 12)
      {ICON, 394, 6, 300, 200},     // the small digits, five rows high
      {ICON, 403, 0, 300, 200},     // the last of them
      {ICON, 426, 3, 300, 200},     // the battle windows' 16 x 16 icons
      {ICON, 466, 12, 8, 8},        // near the top left corner
      {ICON, 426, 3, 630, 100},     // cut at column 639
  };
  for (const Case& c : edges) expect_same(c.what, c.n, c.colour, c.x, c.y);
  EXPECT_TRUE(backend.boxes().empty());
}

TEST_F(PieceMemoTest, ChangedSheetsAndKeysAreDrawnAsComposed) {
  sheets_holed(2);
  every_piece_over_every_colour(8, 8);
  // New pixels and a new key on every sheet: the pieces follow them.
  sheets_holed(3);
  for (int slot = 0; slot < SHEET_SLOTS; ++slot)
    if (lpSprite[slot]) sheet_color_key(slot, rgb(9, 9, 9));
  sheets_holed(4);
  every_piece_over_every_colour(320, 200);
}

}  // namespace

namespace {

// A sheet changed without the clear its writer owes: the kept glyphs are no longer the plain
// ones, and a checked find stops the program.
TEST_F(PieceMemoTest, AFindThatIsNotThePlainPieceStopsTheProgramWhenChecked) {
  auto glyphs = [] {
    for (unsigned i = 0; i < MEMO_CHECK_EVERY; ++i) draw(true, GLYPH, 'A' - 32, 3, 40, 40);
  };
  fakes::memo_check_stops(glyphs, glyphs, "piece memo kept wrong: sprite [0-9]+ over colour 3");
}

}  // namespace
