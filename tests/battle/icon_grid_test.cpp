// The icon grid of a quick window's panel with the cells that repeat an earlier cell copied,
// against the same grid drawn cell by cell: grids of every fill, strengths all alike and all
// different, grids the page's bounds cut, over a window's plain colour, over noise and over a
// plain colour with a speck under one number, and pictures with holes where the page shows.
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "battle/quick_windows.h"
#include "battle_fixture.h"
#include "engine/draw.h"
#include "engine/gamelib.h"
#include "engine/sprite.h"
#include "engine/surface.h"
#include "engine/tile_memo.h"
#include "engine/video.h"
#include "toolkit/popup.h"
#include "world/world.h"

namespace battletest {
namespace {

using namespace vk;

class IconGrid : public BattleTest {
 protected:
  void TearDown() override {
    icon_grid_plain = false;
    BattleTest::TearDown();
  }
};

struct Drawn {
  std::vector<uint32_t> page, corner;
  disp_rec entry;
  int top_opaque;
  int icon[4];
  last_rect_rec rect, box;
  std::string text;
  int text_at[3];
};

struct Case {
  const char* what;
  int column, grid_top, count, icon, side;
  int hp_kind;  // 0 all alike, 1 all different, 2 a few values, 3 zeros and the largest
};

enum Under { PLAIN, NOISE, SPECK, OTHER_PLAIN };

fight_side grid_party(const Case& c) {
  fight_side f;
  std::memset(&f, 0, sizeof(f));
  f.kind = KIND_TROOP;
  f.side = static_cast<int8_t>(c.side);
  f.icon = static_cast<uint8_t>(c.icon);
  f.count = static_cast<uint8_t>(c.count);
  for (int i = 0; i < FIGHT_ELEMENTS; ++i) {
    const int values[] = {30, 7 * i + 1, (i * 5) % 3 * 10 + 5, i % 2 ? 0 : 255};
    f.hp[i] = static_cast<uint8_t>(values[c.hp_kind]);
  }
  return f;
}

Drawn grid(bool plain, const Case& c, Under under) {
  icon_grid_plain = plain;
  std::mt19937 rng(static_cast<unsigned>(c.column * 31 + c.grid_top));
  for (uint32_t& p : draw_target->pixels)
    p = under == NOISE ? rng() & 0xFFFFFF : pen_colors[under == OTHER_PLAIN ? 4 : 1];
  // A speck under the number of the eighth cell, where it shows through the number's clear part.
  const int speck_x = 8 * (c.column + 3 * (7 % 6)) + 23, speck_y = c.grid_top + 29 + 19 + 7;
  if (under == SPECK && speck_x >= 0 && speck_x < 640 && speck_y >= 0 && speck_y < 400)
    draw_target->row(speck_y)[speck_x] = pen_colors[4];
  compose_top_opaque = 7;
  icon_grid_draw(c.column, c.grid_top, grid_party(c), 15);
  Drawn d{draw_target->pixels,
          composite_surface->pixels,
          disp_list[0],
          compose_top_opaque,
          {icon_last_x, icon_last_y, icon_last_sprite, icon_last_colour},
          last_rect,
          last_box,
          last_text8,
          {last_text8_x, last_text8_y, last_text8_back}};
  return d;
}

void expect_same(const Case& c, Under under) {
  SCOPED_TRACE(testing::Message() << c.what << " over " << under);
  const Drawn plain = grid(true, c, under);
  const Drawn copied = grid(false, c, under);
  EXPECT_TRUE(plain.page == copied.page);
  EXPECT_TRUE(plain.corner == copied.corner);
  EXPECT_EQ(0, std::memcmp(&plain.entry, &copied.entry, sizeof(disp_rec)));
  EXPECT_EQ(plain.top_opaque, copied.top_opaque);
  EXPECT_EQ(0, std::memcmp(plain.icon, copied.icon, sizeof(plain.icon)));
  EXPECT_EQ(0, std::memcmp(&plain.rect, &copied.rect, sizeof(last_rect_rec)));
  EXPECT_EQ(0, std::memcmp(&plain.box, &copied.box, sizeof(last_rect_rec)));
  EXPECT_EQ(plain.text, copied.text);
  EXPECT_EQ(0, std::memcmp(plain.text_at, copied.text_at, sizeof(plain.text_at)));
}

const Case cases[] = {
    {"a full grid of one strength", 20, 160, 36, 2, 1, 0},
    {"a full grid of different strengths", 20, 160, 36, 3, 2, 1},
    {"a few strengths over a part row", 39, 170, 14, 1, 3, 2},
    {"none left, and the largest strength", 21, 150, 36, 4, 4, 3},
    {"more than the grid shows", 20, 160, 40, 2, 1, 2},
    {"one element", 20, 160, 1, 2, 1, 0},
    {"two: the first and the last", 20, 160, 2, 2, 2, 0},
    {"three", 20, 160, 3, 2, 5, 0},
    {"no elements", 20, 160, 0, 2, 1, 0},
    {"cut at the left", -1, 100, 36, 2, 1, 0},
    {"past column 639", 66, 100, 36, 2, 1, 2},
    {"cut at the top", 20, -20, 36, 2, 1, 0},
    {"past row 399", 20, 300, 36, 2, 1, 2},
};

TEST_F(IconGrid, CopiedCellsAreWhatTheirOwnDrawsWouldPut) {
  const long copies = icon_grid_copies;
  // The strengths' blocks kept over one colour must not come back over another.
  for (Under under : {PLAIN, NOISE, SPECK, OTHER_PLAIN, PLAIN}) {
    for (const Case& c : cases) expect_same(c, under);
    for (int side = 0; side < 8; ++side)
      expect_same({"each side's colour", 20, 160, 12, 2, side, 2}, under);
  }
  EXPECT_GT(icon_grid_copies, copies);  // the copies were made, not just passed by
}

// A pixel of the composition's key shows the page through: the icon's box, or the page under a
// number. An icon, one digit, and then the space.
TEST_F(IconGrid, PicturesWithHolesOfTheCompositionKey) {
  auto hole = [](int sprite) {
    const sprite_info_rec& s = spriteInfo[sprite];
    Surface* sheet = s.surface;
    ASSERT_NE(sheet, nullptr);
    sheet->row(s.top + 3)[s.left + 2] = key_rgb;
    tile_memo_clear();
  };
  const Case alike{"one strength", 20, 160, 36, 2, 1, 0};
  const Case mixed{"different strengths", 20, 160, 36, 2, 1, 1};
  const int sprites[] = {425 + 2, 201 + ('3' - ' '), 201};
  for (int sprite : sprites) {
    SCOPED_TRACE(sprite);
    hole(sprite);
    for (Under under : {PLAIN, SPECK}) {
      expect_same(alike, under);
      expect_same(mixed, under);
    }
  }
}

}  // namespace
}  // namespace battletest
