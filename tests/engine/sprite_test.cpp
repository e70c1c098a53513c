// The sprite catalogue, the clip rule, cells, framed windows, the 8 x 8 font, overlays and the
// composed frame, over pattern sheets whose pixels name their sheet and position.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/draw.h"
#include "engine/screen_numbers.h"
#include "engine/sheet_preload.h"
#include "engine/shell.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/video.h"
#include "video_fixture.h"

namespace {

using namespace vk;
using fakes::sheet_pixel;

class SpriteTest : public fakes::VideoTest {};

// A sprite's fields as plain values (the table's records are packed).
struct Info {
  int opaque, width, height, left, top, right, bottom, slot;
  Surface* surface;
};
Info info(int n) {
  const sprite_info_rec& s = spriteInfo[n];
  return Info{s.opaque, s.width, s.height, s.left, s.top, s.right, s.bottom, s.lpssNo, s.surface};
}

// The catalogue as the game fixes it, every row: a grid of columns x rows sprites of w x h from
// (x0, y0) of a sheet, numbered row by row (or column by column).
struct Group {
  int first, columns, rows, slot, w, h, x0, y0, opaque;
  bool by_column = false;
};
const Group CATALOGUE[] = {
    {1328, 1, 1, 4, 11, 16, 0, 0, 0},
    {0, 1, 1, 5, 11, 16, 0, 0, 0},
    {43, 3, 1, 6, 72, 47, 0, 0, 1},
    {11, 1, 1, 7, 88, 17, 0, 56, 0},
    {61, 1, 1, 7, 24, 17, 0, 121, 0},
    {62, 1, 1, 7, 24, 17, 0, 145, 0},
    {63, 1, 1, 7, 24, 17, 32, 121, 0},
    {64, 1, 1, 7, 24, 17, 32, 145, 0},
    {65, 1, 1, 7, 24, 17, 64, 121, 0},
    {66, 1, 1, 7, 24, 17, 64, 145, 0},
    {67, 1, 1, 7, 24, 17, 96, 121, 0},
    {68, 1, 1, 7, 24, 17, 96, 145, 0},
    {69, 1, 1, 7, 24, 17, 128, 121, 0},
    {70, 1, 1, 7, 24, 17, 128, 145, 0},
    {113, 1, 1, 7, 24, 17, 0, 169, 0},
    {114, 1, 1, 7, 24, 17, 0, 193, 0},
    {115, 1, 1, 7, 24, 17, 32, 169, 0},
    {116, 1, 1, 7, 24, 17, 32, 193, 0},
    {117, 1, 1, 7, 24, 17, 64, 169, 0},
    {118, 1, 1, 7, 24, 17, 64, 193, 0},
    {119, 1, 1, 7, 24, 17, 96, 169, 0},
    {120, 1, 1, 7, 24, 17, 96, 193, 0},
    {121, 1, 1, 7, 24, 17, 128, 169, 0},
    {122, 1, 1, 7, 24, 17, 128, 193, 0},
    {1296, 8, 1, 7, 24, 16, 0, 40, 1},
    {32, 1, 1, 7, 32, 20, 32, 80, 1},
    {33, 7, 1, 7, 32, 20, 32, 80, 1},
    {12, 3, 1, 7, 24, 12, 0, 0, 1},
    {15, 5, 1, 7, 24, 10, 0, 16, 1},
    {2, 1, 1, 8, 128, 128, 0, 19, 0},
    {3, 1, 1, 8, 128, 253, 0, 147, 1},
    {1, 1, 1, 8, 62, 68, 8, 329, 1},
    {123, 1, 1, 9, 8, 8, 96, 0, 0},
    {124, 1, 1, 9, 8, 8, 96, 24, 0},
    {125, 1, 1, 9, 8, 8, 120, 0, 0},
    {126, 1, 1, 9, 8, 8, 120, 24, 0},
    {127, 1, 1, 9, 8, 8, 104, 0, 0},
    {128, 1, 1, 9, 8, 8, 96, 16, 0},
    {129, 1, 1, 9, 8, 8, 120, 8, 0},
    {130, 1, 1, 9, 8, 8, 112, 24, 0},
    {1272, 4, 6, 9, 16, 16, 0, 57, 0},
    {1304, 1, 1, 9, 32, 8, 0, 0, 0},
    {1305, 1, 1, 9, 32, 8, 0, 10, 0},
    {1306, 2, 1, 9, 16, 20, 0, 20, 0},
    {1308, 2, 2, 9, 16, 16, 32, 0, 0},
    {1312, 2, 2, 9, 16, 16, 64, 0, 0},
    {1316, 1, 1, 9, 32, 8, 0, 153, 0},
    {1317, 1, 1, 9, 32, 8, 0, 163, 0},
    {1318, 2, 1, 9, 16, 20, 0, 173, 0},
    {1320, 2, 2, 9, 16, 16, 32, 153, 0},
    {1324, 2, 2, 9, 16, 16, 64, 153, 0},
    {132, 12, 1, 10, 16, 12, 0, 0, 0},
    {144, 1, 1, 10, 16, 16, 0, 12, 0},
    {145, 1, 1, 10, 16, 14, 0, 14, 0},
    {146, 1, 1, 10, 16, 14, 0, 12, 0},
    {147, 1, 1, 10, 16, 12, 0, 14, 0},
    {148, 1, 1, 10, 8, 8, 16, 12, 0},
    {149, 1, 1, 10, 8, 7, 16, 13, 0},
    {150, 1, 1, 10, 8, 7, 16, 12, 0},
    {151, 1, 1, 10, 8, 6, 16, 13, 0},
    {131, 1, 1, 11, 8, 6, 136, 0, 1},
    {569, 7, 1, 11, 8, 6, 136, 152, 0},
    {640, 5, 1, 11, 8, 6, 136, 136, 0},
    {645, 5, 1, 11, 16, 12, 0, 192, 0},
    {152, 1, 1, 11, 16, 12, 0, 0, 1},
    {153, 1, 16, 12, 16, 16, 0, 0, 1},
    {169, 1, 16, 12, 16, 16, 0, 0, 0},
    {185, 1, 1, 12, 1, 1, 0, 0, 1},
    {186, 1, 1, 12, 1, 1, 0, 16, 1},
    {187, 1, 1, 12, 1, 1, 0, 32, 1},
    {188, 1, 1, 12, 1, 1, 0, 48, 1},
    {189, 1, 1, 12, 1, 1, 0, 64, 1},
    {190, 1, 1, 12, 1, 1, 0, 80, 1},
    {191, 1, 1, 12, 1, 1, 0, 96, 1},
    {192, 1, 1, 12, 1, 1, 0, 112, 1},
    {193, 1, 1, 12, 1, 1, 0, 128, 1},
    {194, 1, 1, 12, 1, 1, 0, 144, 1},
    {195, 1, 1, 12, 1, 1, 0, 160, 1},
    {196, 1, 1, 12, 1, 1, 0, 176, 1},
    {197, 1, 1, 12, 1, 1, 0, 192, 1},
    {198, 1, 1, 12, 1, 1, 0, 208, 1},
    {199, 1, 1, 12, 1, 1, 0, 224, 1},
    {200, 1, 1, 12, 1, 1, 0, 240, 1},
    {201, 32, 6, 13, 8, 8, 0, 0, 0},
    {393, 11, 1, 13, 8, 5, 0, 48, 0},
    {425, 8, 6, 14, 16, 16, 0, 0, 0},
    {473, 8, 6, 14, 16, 12, 128, 0, 0},
    {521, 8, 6, 14, 8, 7, 256, 1, 0},
    {576, 8, 8, 15, 8, 6, 0, 0, 0},
    {650, 8, 6, 16, 16, 12, 0, 0, 0},
    {698, 8, 18, 17, 16, 12, 0, 0, 0},
    {842, 16, 4, 18, 8, 6, 0, 0, 0},
    {906, 16, 4, 19, 8, 6, 0, 0, 0},
    {970, 16, 4, 20, 8, 6, 0, 0, 0},
    {1034, 16, 1, 21, 8, 6, 0, 0, 0},
    {1050, 16, 4, 22, 16, 12, 0, 0, 0},
    {1114, 16, 4, 23, 16, 12, 0, 0, 0},
    {1178, 16, 4, 24, 16, 12, 0, 0, 0},
    {1242, 16, 1, 25, 16, 12, 0, 0, 0},
    {1748, 13, 10, 26, 40, 40, 0, 0, 1, true},
    {1878, 13, 10, 27, 40, 40, 0, 0, 1, true},
    {2008, 13, 10, 28, 40, 40, 0, 0, 1, true},
    {2138, 13, 10, 29, 40, 40, 0, 0, 1, true},
    {2268, 7, 1, 30, 24, 16, 200, 0, 1},
    {2275, 6, 1, 30, 32, 32, 0, 0, 0},
    {2281, 5, 1, 30, 16, 16, 0, 64, 0},
    {2286, 3, 1, 30, 32, 32, 0, 96, 0},
    {2289, 5, 1, 30, 32, 32, 0, 160, 0},
    {2294, 5, 1, 30, 48, 48, 0, 224, 0},
    {2299, 2, 1, 30, 48, 10, 0, 320, 0},
    {2301, 4, 1, 30, 16, 16, 0, 340, 0},
    {2305, 7, 1, 30, 24, 16, 200, 32, 1},
    {2312, 7, 1, 30, 24, 16, 200, 64, 1},
    {2319, 1, 3, 30, 72, 1, 0, 372, 0},
    {1258, 1, 1, 31, 8, 6, 0, 12, 0},
    {1259, 1, 1, 31, 4, 6, 0, 12, 0},
    {1260, 1, 1, 31, 4, 6, 4, 12, 0},
    {1261, 1, 1, 31, 16, 12, 0, 0, 0},
    {1262, 1, 1, 31, 8, 12, 0, 0, 0},
    {1263, 1, 1, 31, 8, 12, 8, 0, 0},
    {1264, 1, 1, 31, 8, 6, 8, 12, 0},
    {1265, 1, 1, 31, 4, 6, 8, 12, 0},
    {1266, 1, 1, 31, 4, 6, 12, 12, 0},
    {1267, 1, 1, 31, 16, 12, 16, 0, 0},
    {1268, 1, 1, 31, 8, 12, 16, 0, 0},
    {1269, 1, 1, 31, 8, 12, 24, 0, 0},
    {1270, 1, 1, 31, 16, 16, 0, 18, 0},
    {1271, 1, 1, 31, 8, 16, 0, 18, 0},
};

// The sheets in their load order with the key each has after loading.
const struct {
  const char* name;
  uint32_t key;
} SHEETS[SHEET_COUNT] = {
    {"plane_j1", rgb(173, 156, 123)},
    {"plane_d1", rgb(173, 156, 123)},
    {"plane_a1", rgb(173, 156, 123)},
    {"plane_es1", rgb(173, 156, 123)},
    {"missile", rgb(153, 153, 102)},
    {"cursor", rgb(119, 119, 119)},
    {"tag", rgb(255, 255, 255)},
    {"markitem", rgb(119, 119, 119)},
    {"window", rgb(119, 119, 119)},
    {"icon", rgb(0, 179, 0)},
    {"hexchar", rgb(255, 255, 255)},
    {"a2hex", rgb(0, 179, 0)},
    {"colorn", rgb(255, 255, 255)},
    {"font8t", rgb(255, 255, 255)},
    {"aunitt", rgb(255, 255, 255)},
    {"linehex8rw", rgb(0, 179, 0)},
    {"road16t", rgb(0, 179, 0)},
    {"mount16t", rgb(255, 255, 255)},
    {"line_data", rgb(255, 255, 255)},
    {"line_d8r", rgb(255, 255, 255)},
    {"line_d8ro", rgb(255, 255, 255)},
    {"line_d8t", rgb(255, 255, 255)},
    {"line16", rgb(255, 255, 255)},
    {"line16r", rgb(255, 255, 255)},
    {"line16ro", rgb(255, 255, 255)},
    {"line16t", rgb(0, 0, 255)},
    {"fight-a", rgb(255, 255, 255)},
    {"fight-b", rgb(255, 255, 255)},
    {"fight-b2", rgb(255, 255, 255)},
    {"fight-b3", rgb(255, 255, 255)},
    {"bom", rgb(0, 0, 0)},
    {"blink", rgb(119, 119, 119)},
};

// The first placement id of each aircraft sheet (slots 0-4) and the last id of its block.
const int BLOCK_FIRST[5] = {1, 51, 101, 151, 201};
const int BLOCK_LAST[5] = {47, 93, 140, 190, 208};

TEST_F(SpriteTest, CatalogueMatchesEveryRowAndNothingElseIsBound) {
  for (int slot = 0; slot < SHEET_COUNT; ++slot) {
    SCOPED_TRACE(SHEETS[slot].name);
    EXPECT_STREQ(sheet_names[slot], SHEETS[slot].name);
    ASSERT_NE(lpSprite[slot], nullptr);
    EXPECT_EQ(lpSprite[slot]->key, SHEETS[slot].key);
    EXPECT_EQ(sheet_key(slot), SHEETS[slot].key);
    EXPECT_NE(std::string(sheet_files[slot]).find(std::string(SHEETS[slot].name) + ".bmp"),
              std::string::npos);
  }
  EXPECT_EQ(sheet_next, SHEET_COUNT);
  std::vector<bool> listed(SPRITE_COUNT, false);
  for (const Group& g : CATALOGUE)
    for (int j = 0; j < g.rows; ++j)
      for (int k = 0; k < g.columns; ++k) {
        int n = g.by_column ? g.first + k * g.rows + j : g.first + j * g.columns + k;
        SCOPED_TRACE(n);
        listed[n] = true;
        Info s = info(n);
        EXPECT_EQ(s.slot, g.slot);
        EXPECT_EQ(s.surface, lpSprite[g.slot]);
        EXPECT_EQ(s.left, g.x0 + k * g.w);
        EXPECT_EQ(s.top, g.y0 + j * g.h);
        EXPECT_EQ(s.width, g.w);
        EXPECT_EQ(s.height, g.h);
        EXPECT_EQ(s.right, s.left + g.w);
        EXPECT_EQ(s.bottom, s.top + g.h);
        EXPECT_EQ(s.opaque, g.opaque);
      }
  // The aircraft pictures of every placement row, on the sheet of the row's block.
  for (int i = 0; i < plane_sprite_place_rows; ++i) {
    const plane_place_rec& p = plane_sprite_places[i];
    if (p.id <= 0) continue;
    int slot = 0;
    while (slot < 4 && p.id > BLOCK_LAST[slot]) ++slot;
    SCOPED_TRACE(p.id);
    int x = p.column * 8, w = p.width * 8;
    const int at[2][3] = {{1328, x, p.y}, {1538, 640 - x - w, 400 - p.y - p.height}};
    for (const auto& a : at) {
      listed[a[0] + p.id] = true;
      Info s = info(a[0] + p.id);
      EXPECT_EQ(s.slot, slot);
      EXPECT_EQ(s.surface, lpSprite[slot]);
      EXPECT_EQ(s.left, a[1]);
      EXPECT_EQ(s.top, a[2]);
      EXPECT_EQ(s.width, w);
      EXPECT_EQ(s.height, p.height);
      EXPECT_EQ(s.opaque, 0);
    }
  }
  for (int n = 0; n < SPRITE_COUNT; ++n) {
    if (listed[n]) continue;
    EXPECT_EQ(info(n).surface, nullptr) << n;
  }
  EXPECT_EQ(sprite_next, 1272);  // after the last row of the catalogue, on "blink"
}

// The data kit draws each picture at the cell catalogue_cell names: it must be the rectangle the
// loader binds, for every number the catalogue defines, and no cell for one it leaves unbound.
TEST_F(SpriteTest, CatalogueCellIsWhereTheLoaderCutsTheSprite) {
  for (int n = 0; n <= SPRITE_LAST; ++n) {
    SCOPED_TRACE(n);
    const Info s = info(n);
    sprite_cell cell{};
    const bool plane = n > SPRITE_PLANES && n < SPRITE_CHIPS_DAY;  // placed by their own table
    if (plane) continue;
    ASSERT_EQ(catalogue_cell(n, cell), s.surface != nullptr);
    if (!s.surface) continue;
    EXPECT_EQ(cell.slot, s.slot);
    EXPECT_EQ(cell.x, s.left);
    EXPECT_EQ(cell.y, s.top);
    EXPECT_EQ(cell.width, s.width);
    EXPECT_EQ(cell.height, s.height);
  }
  sprite_cell cell{};
  EXPECT_FALSE(catalogue_cell(SPRITE_LAST + 1, cell));
  EXPECT_FALSE(catalogue_cell(-1, cell));
}

// Every run the shared header names, with the count of sprites it holds: each lies wholly on
// numbers the catalogue defines and no two share a number, so a run that grows into the next
// one, or a name typed one off its pictures, fails here.
TEST(SpriteNumbers, EveryNamedRunLiesOnDefinedSpritesAndNoTwoMeet) {
  struct run {
    int first, count;
  };
  const run runs[] = {
      {SPRITE_CURSOR, 1},
      {SPRITE_CLOCK_FACE, 1},
      {SPRITE_COMPASS, 1},
      {SPRITE_SIDE_PANEL, 1},
      {SPRITE_COMMAND_TITLE, 1},
      {SPRITE_DROP_TANKS, 3},
      {SPRITE_WEAPON_CLASS, 5},
      {SPRITE_WEATHER, 8},
      {SPRITE_PAGE_TABS, 3},
      {SPRITE_TOOLS, 2 * TOOL_BUTTONS},
      {SPRITE_TOOLS_LIT, 2 * TOOL_BUTTONS},
      {SPRITE_FRAME_TOP_LEFT, SPRITE_FRAME_BOTTOM - SPRITE_FRAME_TOP_LEFT + 1},
      {SPRITE_CELLS8, 1},
      {SPRITE_TRAIL_MARKS, 12},
      {SPRITE_HEX_CURSOR16, 4},
      {SPRITE_HEX_CURSOR8, 4},
      {SPRITE_CELLS16, 1},
      {SPRITE_SQUARE, 16},
      {SPRITE_SQUARE_KEYED, 16},
      {SPRITE_DOTS, 16},
      {SPRITE_FONT8, 0xE0 - 0x20},
      {SPRITE_SMALL_DIGITS, 11},
      {SPRITE_UNIT_ICONS, 48},
      {SPRITE_ICONS16, 48},
      {SPRITE_ICONS8, 48},
      {SPRITE_RAIL8, 7},
      {SPRITE_EDGES8, 64},
      {SPRITE_OVERLAYS8, 5},
      {SPRITE_OVERLAYS16, 5},
      {SPRITE_ROADS16, 48},
      {SPRITE_MOUNTS16, 144},
      {SPRITE_LINES8, (LINE_SETS - 1) * LINE_SET + LINE_BUILDING_PIECES},
      {SPRITE_LINES16, (LINE_SETS - 1) * LINE_SET + LINE_BUILDING_PIECES},
      {blink_sprite(BLINK_WHOLE, 0), 2 * BLINK_KINDS},
      {SPRITE_INFO_TILE, 1},
      {SPRITE_INFO_TILE_HALF, 1},
      {SPRITE_TOOL_SYMBOLS, 24},
      {SPRITE_EMBLEMS + 1, 8},
      {SPRITE_BUTTONS, 2 * BUTTONS_PRESSED},
      {SPRITE_CHIPS_DAY, 130},
      {SPRITE_CHIPS_NIGHT, 3 * 130},
      {SPRITE_FIGHT_EMBLEMS, 7},
      {SPRITE_FIGHT_HIT, 6},
      {SPRITE_FIGHT_SHOT, 5},
      {SPRITE_FIGHT_FLAK, 3},
      {SPRITE_FIGHT_FALLING, 5},
      {SPRITE_FIGHT_BLAST, 5},
      {SPRITE_FIGHT_SMOKE, 2},
      {SPRITE_FIGHT_TRAIL, 4},
      {SPRITE_FIGHT_BOMBS_DAY, 7},
      {SPRITE_FIGHT_BOMBS_NIGHT, 7},
      {SPRITE_FIGHT_TRACERS, 3},
  };
  std::vector<int> owner(SPRITE_LAST + 1, -1);
  for (int r = 0; r < static_cast<int>(std::size(runs)); ++r)
    for (int n = runs[r].first; n < runs[r].first + runs[r].count; ++n) {
      SCOPED_TRACE(n);
      sprite_cell cell{};
      EXPECT_TRUE(catalogue_cell(n, cell)) << "run from " << runs[r].first;
      ASSERT_LE(n, SPRITE_LAST);
      EXPECT_EQ(owner[n], -1) << "the runs from " << runs[r].first << " and "
                              << (owner[n] >= 0 ? runs[owner[n]].first : -1) << " meet";
      owner[n] = r;
    }
}

// The marks of one blink kind are the same size in both phases, and the halves of a whole mark
// are its left and right half: the kinds follow blink_sprite's order on the sheet.
TEST(SpriteNumbers, BlinkMarksOfEachKindMatchTheirWholeMarkInBothPhases) {
  const struct {
    blink_mode whole, left, right;
    int width, height;
  } scales[] = {{BLINK_WHOLE, BLINK_WHOLE_LEFT, BLINK_WHOLE_RIGHT, 8, 6},
                {BLINK_DETAIL, BLINK_DETAIL_LEFT, BLINK_DETAIL_RIGHT, 16, 12}};
  for (const auto& s : scales)
    for (int phase = 0; phase < 2; ++phase) {
      SCOPED_TRACE(testing::Message() << "kind " << s.whole << " phase " << phase);
      sprite_cell whole{}, left{}, right{};
      ASSERT_TRUE(catalogue_cell(blink_sprite(s.whole, phase), whole));
      ASSERT_TRUE(catalogue_cell(blink_sprite(s.left, phase), left));
      ASSERT_TRUE(catalogue_cell(blink_sprite(s.right, phase), right));
      EXPECT_EQ(whole.width, s.width);
      EXPECT_EQ(whole.height, s.height);
      EXPECT_EQ(left.x, whole.x);
      EXPECT_EQ(right.x, whole.x + s.width / 2);
      for (const sprite_cell& half : {left, right}) {
        EXPECT_EQ(half.y, whole.y);
        EXPECT_EQ(half.width, s.width / 2);
        EXPECT_EQ(half.height, s.height);
      }
    }
}

TEST_F(SpriteTest, PlacementTableBlocksAndMirrorsNeverOverlap) {
  int aircraft = 0, block = 0;
  int expect = BLOCK_FIRST[0];
  // The rectangles of the sheet being walked. Sprite 1328 at the corner of the aircraft sheets
  // is replaced by the missile sheet's, which alone must stay clear of the pictures.
  std::vector<std::array<int, 4>> sheet;
  for (int i = 0; i < plane_sprite_place_rows; ++i) {
    const plane_place_rec& p = plane_sprite_places[i];
    if (p.id == -1) {
      EXPECT_EQ(i, plane_sprite_place_rows - 1);
      break;
    }
    if (p.id == 0) {
      EXPECT_EQ(expect, BLOCK_LAST[block] + 1) << "block " << block;
      ++block;
      if (block < 5) expect = BLOCK_FIRST[block];
      sheet.clear();
      if (block == 4) sheet.push_back({0, 0, 11, 16});
      continue;
    }
    ASSERT_LT(block, 5);
    EXPECT_EQ(p.id, expect++);
    ++aircraft;
    SCOPED_TRACE(p.id);
    int x = p.column * 8, w = p.width * 8;
    std::array<int, 4> a{x, p.y, w, p.height}, b{640 - x - w, 400 - p.y - p.height, w, p.height};
    for (const auto& r : {a, b}) {
      EXPECT_GE(r[0], 0);
      EXPECT_GE(r[1], 0);
      EXPECT_LE(r[0] + r[2], 640);
      EXPECT_LE(r[1] + r[3], 400);
      for (const auto& o : sheet)
        EXPECT_FALSE(r[0] < o[0] + o[2] && o[0] < r[0] + r[2] && r[1] < o[1] + o[3] &&
                     o[1] < r[1] + r[3]);
      sheet.push_back(r);
    }
  }
  EXPECT_EQ(block, 5);
  EXPECT_EQ(aircraft, 178);
  // The two rows the game gives.
  const plane_place_rec& first = plane_sprite_places[0];
  EXPECT_EQ(first.id, 1);
  EXPECT_EQ(first.column, 0);
  EXPECT_EQ(first.y, 0);
  EXPECT_EQ(first.width, 4);
  EXPECT_EQ(first.height, 31);
  Info m201 = info(1328 + 201);
  EXPECT_EQ(m201.left, 19 * 8);
  EXPECT_EQ(m201.top, 11);
  EXPECT_EQ(m201.width, 32);
  EXPECT_EQ(m201.height, 8);
  EXPECT_EQ(m201.slot, 4);
  // A key not in the table defines nothing.
  sprite_info_rec before = spriteInfo[1328 + 48];
  plane_sprites_define(48);
  EXPECT_EQ(std::memcmp(&before, &spriteInfo[1328 + 48], sizeof(before)), 0);
}

TEST_F(SpriteTest, FailedSheetKeepsItsSlotAndLaterNumbers) {
  std::filesystem::rename(dir + "vlk_bmp16/tag.bmp", dir + "vlk_bmp16/tag.off");
  sprites_load_all();
  std::filesystem::rename(dir + "vlk_bmp16/tag.off", dir + "vlk_bmp16/tag.bmp");
  EXPECT_EQ(lpSprite[6], nullptr);
  EXPECT_EQ(info(43).surface, nullptr);
  EXPECT_EQ(info(43).slot, -1);
  EXPECT_EQ(info(11).slot, 7);  // the next sheet keeps its slot
  EXPECT_EQ(info(2321).slot, 30);
  // Drawing an unbound sprite does nothing.
  uint32_t before = page(10, 10);
  sprite_draw(43, 0, 0);
  EXPECT_EQ(page(10, 10), before);
}

// Sheets decoded ahead while the window opens arrive as the loader would load them itself. The
// loader takes a preloaded sheet only from the very file it names, and a sheet the preload could
// not read, or one of another installation, is loaded (or reported) from the files as they are.
TEST_F(SpriteTest, PreloadedSheetsAreTheFilesTheLoaderNames) {
  auto pattern_ok = [](int slot) {
    int w, h;
    sheet_extent(slot, w, h);
    const Surface* s = lpSprite[slot];
    return s && s->width == w && s->height == h &&
           s->row(h - 1)[w - 1] == fakes::sheet_pixel(w - 1, h - 1, slot) &&
           s->row(0)[1] == fakes::sheet_pixel(1, 0, slot);
  };
  sheets_preload_begin();
  sprites_load_all();
  for (int slot = 0; slot < SHEET_COUNT; ++slot) EXPECT_TRUE(pattern_ok(slot)) << slot;
  EXPECT_TRUE(backend.boxes().empty());
  // Nothing is left to take once the sheets are loaded.
  EXPECT_EQ(sheet_preloaded_take(sheet_files[3]), nullptr);

  // A sheet the preload cannot read is looked for again by the loader, which reports it.
  std::filesystem::rename(dir + "vlk_bmp16/cursor.bmp", dir + "vlk_bmp16/cursor.off");
  sheets_preload_begin();
  sprites_load_all();
  std::filesystem::rename(dir + "vlk_bmp16/cursor.off", dir + "vlk_bmp16/cursor.bmp");
  EXPECT_EQ(lpSprite[5], nullptr);
  ASSERT_EQ(backend.boxes().size(), 1u);
  EXPECT_TRUE(pattern_ok(4) && pattern_ok(6));

  // Preloaded from one installation, loaded from another: nothing of the first is taken.
  sheets_preload_begin();
  const std::string other = dir + "other/";
  std::filesystem::create_directories(other + "vlk_bmp16");
  std::filesystem::copy(dir + "vlk_bmp16", other + "vlk_bmp16");
  fakes::bmp24_write(other + "vlk_bmp16/tag.bmp", 8, 8, std::vector<uint32_t>(64, 0x123456));
  std::snprintf(data_dir, sizeof(data_dir), "%s", other.c_str());
  sprites_load_all();
  std::snprintf(data_dir, sizeof(data_dir), "%s", dir.c_str());
  std::filesystem::remove_all(other);
  ASSERT_NE(lpSprite[6], nullptr);
  EXPECT_EQ(lpSprite[6]->width, 8);
  EXPECT_EQ(lpSprite[6]->row(7)[7], 0x123456u);
  EXPECT_STREQ(sheet_files[6], (other + "vlk_bmp16/tag.bmp").c_str());
  sprites_load_all();
  EXPECT_TRUE(pattern_ok(6));
}

TEST_F(SpriteTest, ClipAtEveryEdgeNeverWritesLastColumnOrRow) {
  // Colour square 153 is 16 x 16, opaque, at (0, 0) of the colour sheet (slot 12).
  struct Case {
    int x, y;
    int first_x, last_x;  // page columns written
    int first_y, last_y;
    int src_x0, src_y0;  // sheet pixel at (first_x, first_y)
  };
  const Case cases[] = {
      {-5, 100, 0, 10, 100, 115, 5, 0}, {630, 100, 630, 638, 100, 115, 0, 0},
      {100, -5, 100, 115, 0, 10, 0, 5}, {100, 390, 100, 115, 390, 398, 0, 0},
      {-15, -15, 0, 0, 0, 0, 15, 15},   {623, 383, 623, 638, 383, 398, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    surface_fill(draw_target, RECT{0, 0, 640, 400}, 0);
    sprite_draw(153, c.x, c.y);
    int count = 0;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 640; ++x)
        if (page(x, y)) ++count;
    EXPECT_EQ(count, (c.last_x - c.first_x + 1) * (c.last_y - c.first_y + 1));
    EXPECT_EQ(page(c.first_x, c.first_y), sheet_pixel(c.src_x0, c.src_y0, 12));
    EXPECT_NE(page(c.last_x, c.last_y), 0u);
  }
  // Wholly outside: nothing, and no error box.
  surface_fill(draw_target, RECT{0, 0, 640, 400}, 0);
  sprite_draw(153, -16, 10);
  sprite_draw(153, 639, 10);
  sprite_draw(153, 10, 399);
  EXPECT_EQ(page(0, 10), 0u);
  EXPECT_EQ(page(638, 10), 0u);
  EXPECT_TRUE(backend.boxes().empty());
}

TEST_F(SpriteTest, NumbersOutsideTheTableDrawNothing) {
  surface_fill(draw_target, RECT{0, 0, 640, 400}, 0);
  sprite_draw(3072, 0, 0);
  sprite_draw(-1, 0, 0);
  sprite_draw(0x7FFFFFFF, 0, 0);
  disp_set(1024, 153, 0, 0);
  disp_draw(-3);
  cell16_draw(200, 0, 0);
  EXPECT_EQ(page(0, 0), 0u);
  sprite_draw(0, 0, 0);  // sprite 0 draws nothing either
  EXPECT_EQ(page(0, 0), 0u);
}

TEST_F(SpriteTest, CellsComeFromTheirBankByNight) {
  disp_set_cell8(0, 3, 10, 10);
  disp_draw(0);
  EXPECT_EQ(page(10, 10), sheet_pixel(160, 0, 11));
  night_flag = 1;
  disp_set_cell8(0, 3, 10, 10);
  disp_draw(0);
  EXPECT_EQ(page(10, 10), sheet_pixel(160, 64, 11));
  EXPECT_EQ(page(17, 15), sheet_pixel(167, 69, 11));
  EXPECT_EQ(page(18, 10), 0u);
  // Halves: the right half of detail cell 9 (day) starts at its ninth column.
  night_flag = 0;
  disp_set_cell16_half(0, 9, 100, 100, 0);
  disp_draw(0);
  EXPECT_EQ(page(100, 100), sheet_pixel(24, 12, 11));
  EXPECT_EQ(page(108, 100), 0u);
  // Detail cell 3 by night is cell 67: (48, 96); the left half of whole-map cell 5 is 4 wide.
  night_flag = 1;
  cell16_draw(3, 200, 200);
  EXPECT_EQ(page(200, 200), sheet_pixel(48, 96, 11));
  EXPECT_EQ(page(215, 211), sheet_pixel(63, 107, 11));
  night_flag = 0;
  disp_set_cell8_half(0, 5, 300, 200, 1);
  disp_draw(0);
  EXPECT_EQ(page(300, 200), sheet_pixel(176, 0, 11));
  EXPECT_EQ(page(303, 205), sheet_pixel(179, 5, 11));
  EXPECT_EQ(page(304, 200), 0u);
}

TEST_F(SpriteTest, WindowFrameCornersAndEdges) {
  window_frame_draw(2, 100, 10, 40, 1);
  EXPECT_EQ(page(16, 100), sheet_pixel(96, 0, 9));     // 123
  EXPECT_EQ(page(104, 100), sheet_pixel(120, 0, 9));   // 125
  EXPECT_EQ(page(16, 153), sheet_pixel(96, 24, 9));    // 124
  EXPECT_EQ(page(104, 153), sheet_pixel(120, 24, 9));  // 126
  EXPECT_EQ(page(24, 100), sheet_pixel(104, 0, 9));    // top edge 127
  EXPECT_EQ(page(96, 153), sheet_pixel(112, 24, 9));   // bottom edge 130
  EXPECT_EQ(page(16, 108), sheet_pixel(96, 16, 9));    // left edge 128
  EXPECT_EQ(page(104, 108), sheet_pixel(120, 8, 9));   // right edge 129
  // Height 40: five left-edge pieces from y 108, and the remainder of 5 rows ends the edge
  // with one more piece at y 145, just above the bottom corner.
  EXPECT_EQ(page(16, 140), sheet_pixel(96, 16, 9));
  EXPECT_EQ(page(16, 144), sheet_pixel(96, 20, 9));
  EXPECT_EQ(page(16, 145), sheet_pixel(96, 16, 9));
  EXPECT_EQ(page(104, 152), sheet_pixel(120, 15, 9));
  EXPECT_EQ(page(60, 130), BASE_COLOR_VALUES[1]);  // the inside
  EXPECT_EQ(page(112, 130), 0u);                   // nothing right of the frame
  EXPECT_EQ(frame_colour, 1);
  // A height that leaves no remainder (3 + 5 = 8): one edge piece, the fill to y + 3 + 16.
  surface_fill(draw_target, RECT{0, 0, 640, 400}, 0);
  window_frame_draw(10, 200, 2, 3, 2);
  EXPECT_EQ(page(80, 208), sheet_pixel(96, 16, 9));
  EXPECT_EQ(page(80, 216), sheet_pixel(96, 24, 9));  // the bottom corner at y + 3 + 13
  EXPECT_EQ(page(88, 208), BASE_COLOR_VALUES[2]);
  EXPECT_EQ(page(103, 215), BASE_COLOR_VALUES[2]);
  EXPECT_EQ(page(104, 208), sheet_pixel(120, 8, 9));  // right edge at x 80 + 16 + 8
}

TEST_F(SpriteTest, EightByEightFontAndSmallDigits) {
  text8_draw("AB", 100, 50, 3);
  EXPECT_EQ(page(100, 50), sheet_pixel(8, 8, 13));   // glyph 234
  EXPECT_EQ(page(108, 50), sheet_pixel(16, 8, 13));  // glyph 235
  EXPECT_EQ(page(115, 57), sheet_pixel(23, 15, 13));
  EXPECT_EQ(last_text8_x, 100);
  EXPECT_EQ(last_text8_back, 3);
  EXPECT_STREQ(last_text8, "AB");
  text8_redraw_inverse();  // the same glyphs again over colour 3 XOR 15
  EXPECT_EQ(page(108, 50), sheet_pixel(16, 8, 13));
  EXPECT_EQ(last_text8_back, 12);
  digits5_draw("12:3", 200, 60, 0);
  EXPECT_EQ(page(200, 60), sheet_pixel(16, 48, 13));  // 395
  EXPECT_EQ(page(205, 60), sheet_pixel(24, 48, 13));  // 396
  EXPECT_EQ(page(210, 60), sheet_pixel(0, 48, 13));   // 393
  EXPECT_EQ(page(215, 60), sheet_pixel(32, 48, 13));  // 397
}

TEST_F(SpriteTest, OverlayListHoldsNineHundredTwentyThree) {
  overlay_reset();
  for (int i = 0; i < 923; ++i) overlay_box(0, 0, 4, 4, 2);
  EXPECT_EQ(overlay_count, 1023);
  EXPECT_EQ(quit_flag, 0);
  EXPECT_TRUE(backend.boxes().empty());
  overlay_box(0, 0, 4, 4, 2);
  EXPECT_EQ(overlay_count, 1023);
  EXPECT_EQ(quit_flag, 1);
  ASSERT_EQ(backend.boxes().size(), 1u);
  EXPECT_EQ(backend.boxes()[0].text, "sub error");
  // The frame is still composed, and the list starts empty again.
  frame_compose();
  EXPECT_EQ(overlay_count, OVERLAY_FIRST);
  EXPECT_EQ(+disp_list[500].active, 0);
}

TEST_F(SpriteTest, TileCacheHolesShowThePageBeneath) {
  // A line piece over a colour square: where the piece is its sheet's key the square shows,
  // and nothing of an earlier tile leaks into the holes.
  surface_fill(draw_target, RECT{0, 0, 640, 400}, rgb(1, 2, 3));
  tile_cache_colour(10);
  tile_put_cell8(0, 40, 40);
  EXPECT_EQ(page(40, 40), sheet_pixel(0, 16 * 10, 12));  // square 179 at (0, 160)
  EXPECT_EQ(page(48, 40), rgb(1, 2, 3));                 // an 8 x 6 cell wide
  EXPECT_EQ(last_cell_x, 40);
  // A keyed sheet pixel row of the composition becomes a hole when copied.
  surface_fill(composite_surface, RECT{0, 0, 16, 16}, key_rgb);
  disp_set(0, 842, 60, 60);
  disp_draw_composed(0);
  EXPECT_EQ(page(60, 60), rgb(1, 2, 3));
}

// A tile of several layers is built by several cache calls and put once: each layer is laid
// over the cached tile, its own transparent pixels and holes letting the layers below show; an
// opaque layer starts the tile afresh.
TEST_F(SpriteTest, TileLayersBuildUpInTheCacheAndArePutOnce) {
  // The edge overlay 698 + 5 (mountain sheet, slot 17, at (80, 0)): its first pixel is the
  // sheet's key (the edge cell shows), its second the hole grey (the interior cell shows).
  lpSprite[17]->row(0)[80] = rgb(255, 255, 255);
  lpSprite[17]->row(0)[81] = key_rgb;
  surface_fill(draw_target, RECT{0, 0, 640, 400}, rgb(1, 2, 3));
  tile_cache_cell16(11);           // the interior cell, at (48, 12) of the cell sheet
  tile_cache_cell16_mount(10, 5);  // the edge cell (32, 12) with the overlay over it
  tile_put_cell16(0, 100, 100);
  EXPECT_EQ(page(100, 100), sheet_pixel(32, 12, 11));
  EXPECT_EQ(page(101, 100), sheet_pixel(49, 12, 11));
  EXPECT_EQ(page(102, 100), sheet_pixel(82, 0, 17));
  EXPECT_EQ(page(115, 111), sheet_pixel(95, 11, 17));
  EXPECT_EQ(page(116, 100), rgb(1, 2, 3));
  // The right half of the same tile.
  tile_put_cell16_half(0, 200, 100, 0);
  EXPECT_EQ(page(200, 100), sheet_pixel(88, 0, 17));
  EXPECT_EQ(page(208, 100), rgb(1, 2, 3));
  // A road piece (sheet 15) over a whole-map cell: the piece's key pixel shows the cell.
  lpSprite[15]->row(0)[8] = rgb(0, 179, 0);
  tile_cache_cell8(2);       // (152, 0) of the cell sheet
  tile_cache_hexchar(1, 1);  // piece 577 at (8, 0)
  tile_put_cell8(0, 300, 100);
  EXPECT_EQ(page(300, 100), sheet_pixel(152, 0, 11));
  EXPECT_EQ(page(301, 100), sheet_pixel(9, 0, 15));
  // An opaque layer replaces what was cached.
  tile_cache_colour(4);
  tile_put_cell8(0, 300, 100);
  EXPECT_EQ(page(300, 100), sheet_pixel(0, 64, 12));
  EXPECT_EQ(page(301, 100), sheet_pixel(1, 64, 12));
  EXPECT_TRUE(backend.boxes().empty());
}

TEST_F(SpriteTest, RegionsAndPagesCopyRectanglesInside) {
  surface_fill(lpBackBufferP0, RECT{0, 0, 640, 400}, rgb(9, 9, 9));
  region_save(0, 0, RECT{10, 10, 20, 20});
  EXPECT_EQ(lpBackBufferP->row(5)[5], rgb(9, 9, 9));
  surface_fill(lpBackBufferP0, RECT{0, 0, 640, 400}, 0);
  region_load(30, 30, RECT{0, 0, 10, 10});
  EXPECT_EQ(page(30, 30), rgb(9, 9, 9));
  EXPECT_EQ(page(40, 40), 0u);
  // A rectangle reaching outside the page is refused, with the one DDERR box.
  region_load(635, 0, RECT{0, 0, 10, 10});
  EXPECT_EQ(page(639, 0), 0u);
  ASSERT_EQ(backend.boxes().size(), 1u);
  EXPECT_EQ(backend.boxes()[0].caption, "DDERR");
  EXPECT_EQ(backend.boxes()[0].text, "DDERR_INVALIDRECT");
  region_load(635, 0, RECT{0, 0, 10, 10});
  EXPECT_EQ(backend.boxes().size(), 1u);
  surface_fill(lpBackBufferP1, RECT{0, 0, 640, 400}, rgb(5, 5, 5));
  page_rect_copy(2, 10, 3, 4);
  EXPECT_EQ(page(16, 10), rgb(5, 5, 5));
  EXPECT_EQ(page(39, 13), rgb(5, 5, 5));
  EXPECT_EQ(page(40, 13), 0u);
  surface_page_copy(1);
  EXPECT_EQ(page(600, 300), rgb(5, 5, 5));
}

// The staff roll: page 0 and the work page form a strip of 800 rows; the left 160 columns
// wrap round it, the right part runs over rows 0-799 only, and no overlays are drawn.
TEST_F(SpriteTest, ScrollModeCutsTheFrameFromTheStrip) {
  for (int y = 0; y < 400; ++y) {
    surface_fill(lpBackBufferP0, RECT{0, y, 640, y + 1}, rgb(1, y & 255, y >> 8));
    surface_fill(work_surface, RECT{0, y, 640, y + 1}, rgb(2, y & 255, y >> 8));
  }
  compose_scroll = 1;
  scroll_left_y = 700;
  scroll_right_y = 400;
  overlay_reset();
  overlay_box(200, 10, 300, 20, 14);
  frame_compose();
  EXPECT_EQ(comp(0, 0), rgb(2, 300 & 255, 1));  // strip row 700: work row 300
  EXPECT_EQ(comp(159, 99), rgb(2, 399 & 255, 1));
  EXPECT_EQ(comp(159, 100), rgb(1, 0, 0));  // wrapped to page 0's first row
  EXPECT_EQ(comp(0, 399), rgb(1, 299 & 255, 1));
  EXPECT_EQ(comp(160, 0), rgb(2, 0, 0));  // strip row 400: work row 0
  EXPECT_EQ(comp(639, 399), rgb(2, 399 & 255, 1));
  EXPECT_EQ(comp(200, 10), rgb(2, 10, 0));  // the overlay box is not drawn
  scroll_right_y = 0;
  frame_compose();
  EXPECT_EQ(comp(160, 0), rgb(1, 0, 0));
  EXPECT_EQ(comp(639, 399), rgb(1, 399 & 255, 1));
  EXPECT_TRUE(backend.boxes().empty());
}

// A composed frame: a blue box with a white letter on the page, a yellow overlay box and a
// dotted green overlay line drawn over it (the dotted pen's gaps are white).
TEST_F(SpriteTest, ComposedFrameGolden) {
  surface_box_fill(draw_target, 0, 0, 16, 12, 1);
  text_out("v", 4, -4, 15);
  overlay_reset();
  overlay_box(1, 1, 14, 10, 14);
  overlay_line(3, 8, 12, 3, 12);
  frame_compose();
  const char* golden[12] = {
      "................", ".YYYYYYYYYYYYYY.", ".Y...#....#...Y.", ".Y...#....#...Y.",
      ".Y...#....GG..Y.", ".Y....#.#G....Y.", ".Y....##.#....Y.", ".Y..GG#..#....Y.",
      ".Y.G...##.....Y.", ".Y.....##.....Y.", ".YYYYYYYYYYYYYY.", "................",
  };
  std::string got;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      uint32_t p = comp(x, y);
      got += p == BASE_COLOR_VALUES[1]    ? '.'
             : p == BASE_COLOR_VALUES[15] ? '#'
             : p == BASE_COLOR_VALUES[14] ? 'Y'
             : p == BASE_COLOR_VALUES[12] ? 'G'
                                          : '?';
    }
    got += '\n';
  }
  std::string want;
  for (const char* row : golden) want += std::string(row) + '\n';
  EXPECT_EQ(got, want);
}

}  // namespace
