// The framed windows with the pieces along each side copied from the side's first piece against
// the same frames drawn piece by piece: every size from none to many pieces, frames the page's
// bounds cut, too low or too narrow for the sides to be apart, and sheets whose pieces have
// holes of either key.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/draw.h"
#include "engine/gamelib.h"
#include "engine/sprite.h"
#include "engine/tile_memo.h"
#include "engine/video.h"
#include "video_fixture.h"

namespace {

using namespace vk;

class WindowFrameTest : public fakes::VideoTest {
 protected:
  void TearDown() override {
    frame_runs_plain = false;
    fakes::VideoTest::TearDown();
  }
};

struct Drawn {
  std::vector<uint32_t> page;
  int top_opaque;
  disp_rec entry;
};

// A page of noise, then the frame; the whole page after it, and what the last draw left.
Drawn frame(bool plain, int column, int y, int width, int height, int colour) {
  frame_runs_plain = plain;
  std::mt19937 rng(static_cast<unsigned>(column * 7 + y));
  for (uint32_t& p : draw_target->pixels) p = rng() & 0xFFFFFF;
  compose_top_opaque = 7;
  window_frame_draw(column, y, width, height, colour);
  return Drawn{draw_target->pixels, compose_top_opaque, disp_list[0]};
}

void expect_same(int column, int y, int width, int height, int colour) {
  SCOPED_TRACE(testing::Message() << "frame at " << column << "," << y << " of " << width << "x"
                                  << height << " in " << colour);
  const Drawn plain = frame(true, column, y, width, height, colour);
  const Drawn runs = frame(false, column, y, width, height, colour);
  EXPECT_TRUE(plain.page == runs.page);
  EXPECT_EQ(plain.top_opaque, runs.top_opaque);
  EXPECT_EQ(0, std::memcmp(&plain.entry, &runs.entry, sizeof(disp_rec)));
}

struct Case {
  int column, y, width, height, colour;
};
const Case cases[] = {
    {20, 50, 30, 200, 1},  // a battle window
    {10, 40, 0, 0, 1},     // no pieces along any side
    {10, 40, 1, 3, 2},     // one piece a side
    {10, 40, 2, 11, 3},    // two: first and last only
    {10, 40, 3, 19, 4},    // one copy between
    {10, 40, 5, 24, 1},    // a side that ends on a remainder piece
    {10, 40, 6, -6, 1},    // top and bottom sides touching
    {10, 40, 6, -9, 1},    // overlapping
    {10, 40, -1, 30, 1},   // left and right sides overlapping
    {-2, 40, 8, 30, 5},    // cut at the left
    {72, 40, 8, 30, 6},    // past column 639
    {10, -12, 8, 30, 7},   // cut at the top
    {10, 300, 8, 90, 8},   // past row 399
    {10, 40, 8, 341, 9},   // sides down to the last row
    {0, 0, 78, 378, 15},   // the whole page
};

TEST_F(WindowFrameTest, SidesCopiedFromTheirFirstPieceAsEachPieceDrawsIt) {
  const long copies = frame_piece_copies;
  for (const Case& c : cases) expect_same(c.column, c.y, c.width, c.height, c.colour);
  for (int colour = 0; colour < 16; ++colour) expect_same(3, 20, 12, 40, colour);
  EXPECT_GT(frame_piece_copies, copies);  // the copies were made, not just passed by
}

// Holes of the sheet's own key (the square shows through) and of the composition's key (the page
// shows through) in the frame's pieces, one piece at a time and all together.
TEST_F(WindowFrameTest, PiecesWithHolesOfEitherKey) {
  auto hole = [](int sprite, int i, int j, bool composition_key) {
    const sprite_info_rec& s = spriteInfo[sprite];
    Surface* sheet = s.surface;
    ASSERT_NE(sheet, nullptr);
    if (!composition_key && !sheet->has_key) sheet->has_key = true;
    sheet->row(s.top + j)[s.left + i] = composition_key ? key_rgb : sheet->key;
    tile_memo_clear();
  };
  hole(127, 3, 2, false);
  for (const Case& c : cases) expect_same(c.column, c.y, c.width, c.height, c.colour);
  hole(128, 0, 7, true);
  hole(130, 7, 0, true);
  for (const Case& c : cases) expect_same(c.column, c.y, c.width, c.height, c.colour);
  for (int sprite = 123; sprite <= 130; ++sprite) hole(sprite, 4, 4, true);
  for (const Case& c : cases) expect_same(c.column, c.y, c.width, c.height, c.colour);
}

// A square made the composition's key writes nothing where the piece has its sheet's key.
TEST_F(WindowFrameTest, SquareOfTheCompositionKey) {
  const sprite_info_rec& q = spriteInfo[153 + 5];
  Surface* square_sheet = q.surface;
  ASSERT_NE(square_sheet, nullptr);
  surface_fill(square_sheet, RECT{q.left, q.top, q.left + q.width, q.top + q.height}, key_rgb);
  const sprite_info_rec& s = spriteInfo[129];
  Surface* sheet = s.surface;
  ASSERT_NE(sheet, nullptr);
  sheet->has_key = true;
  sheet->row(s.top + 1)[s.left + 1] = sheet->key;
  tile_memo_clear();
  expect_same(10, 40, 8, 60, 5);
  expect_same(10, 40, 8, 60, 4);
}

}  // namespace
