// The sprite catalogue, the clip rule, cells, framed windows, the 8 x 8 font, overlays and the
// composed frame, over pattern sheets whose pixels name their sheet and position.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/catalogue.h"
#include "engine/draw.h"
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

TEST_F(SpriteTest, CatalogueRowsOfEverySheet) {
  struct Row {
    int sprite, slot, left, top, width, height, opaque;
  };
  // The first and the last sprite of each sheet.
  const Row rows[] = {
      {1329, 0, 0, 0, 32, 31, 0},      {1375, 0, 496, 64, 40, 31, 0},
      {1539, 0, 608, 369, 32, 31, 0},  {1379, 1, 0, 0, 32, 31, 0},
      {1421, 1, 336, 64, 40, 31, 0},   {1429, 2, 0, 0, 32, 31, 0},
      {1468, 2, 216, 64, 40, 31, 0},   {1479, 3, 0, 0, 32, 31, 0},
      {1518, 3, 216, 64, 40, 31, 0},   {1328, 4, 0, 0, 11, 16, 0},
      {1529, 4, 152, 11, 32, 8, 0},    {1536, 4, 152, 81, 32, 8, 0},
      {1739, 4, 456, 381, 32, 8, 0},   {0, 5, 0, 0, 11, 16, 0},
      {43, 6, 0, 0, 72, 47, 1},        {45, 6, 144, 0, 72, 47, 1},
      {11, 7, 0, 56, 88, 17, 0},       {19, 7, 96, 16, 24, 10, 1},
      {122, 7, 128, 193, 24, 17, 0},   {1303, 7, 168, 40, 24, 16, 1},
      {39, 7, 224, 80, 32, 20, 1},     {2, 8, 0, 19, 128, 128, 0},
      {1, 8, 8, 329, 62, 68, 1},       {123, 9, 96, 0, 8, 8, 0},
      {1295, 9, 48, 137, 16, 16, 0},   {1327, 9, 80, 169, 16, 16, 0},
      {132, 10, 0, 0, 16, 12, 0},      {151, 10, 16, 13, 8, 6, 0},
      {131, 11, 136, 0, 8, 6, 1},      {575, 11, 184, 152, 8, 6, 0},
      {649, 11, 64, 192, 16, 12, 0},   {152, 11, 0, 0, 16, 12, 1},
      {153, 12, 0, 0, 16, 16, 1},      {184, 12, 0, 240, 16, 16, 0},
      {200, 12, 0, 240, 1, 1, 1},      {201, 13, 0, 0, 8, 8, 0},
      {392, 13, 248, 40, 8, 8, 0},     {403, 13, 80, 48, 8, 5, 0},
      {425, 14, 0, 0, 16, 16, 0},      {568, 14, 312, 36, 8, 7, 0},
      {576, 15, 0, 0, 8, 6, 0},        {639, 15, 56, 42, 8, 6, 0},
      {650, 16, 0, 0, 16, 12, 0},      {697, 16, 112, 60, 16, 12, 0},
      {698, 17, 0, 0, 16, 12, 0},      {841, 17, 112, 204, 16, 12, 0},
      {842, 18, 0, 0, 8, 6, 0},        {905, 18, 120, 18, 8, 6, 0},
      {969, 19, 120, 18, 8, 6, 0},     {1033, 20, 120, 18, 8, 6, 0},
      {1049, 21, 120, 0, 8, 6, 0},     {1113, 22, 240, 36, 16, 12, 0},
      {1177, 23, 240, 36, 16, 12, 0},  {1241, 24, 240, 36, 16, 12, 0},
      {1257, 25, 240, 0, 16, 12, 0},   {1748, 26, 0, 0, 40, 40, 1},
      {1749, 26, 0, 40, 40, 40, 1},    {1877, 26, 480, 360, 40, 40, 1},
      {2007, 27, 480, 360, 40, 40, 1}, {2137, 28, 480, 360, 40, 40, 1},
      {2267, 29, 480, 360, 40, 40, 1}, {2268, 30, 200, 0, 24, 16, 1},
      {2321, 30, 0, 374, 72, 1, 0},    {1258, 31, 0, 12, 8, 6, 0},
      {1271, 31, 0, 18, 8, 16, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.sprite);
    Info s = info(r.sprite);
    EXPECT_EQ(s.slot, r.slot);
    EXPECT_EQ(s.surface, lpSprite[r.slot]);
    EXPECT_EQ(s.left, r.left);
    EXPECT_EQ(s.top, r.top);
    EXPECT_EQ(s.width, r.width);
    EXPECT_EQ(s.height, r.height);
    EXPECT_EQ(s.right, r.left + r.width);
    EXPECT_EQ(s.bottom, r.top + r.height);
    EXPECT_EQ(s.opaque, r.opaque);
  }
  // Keys after loading.
  EXPECT_EQ(lpSprite[0]->key, rgb(173, 156, 123));
  EXPECT_EQ(lpSprite[4]->key, rgb(153, 153, 102));
  EXPECT_EQ(lpSprite[6]->key, rgb(255, 255, 255));
  EXPECT_EQ(lpSprite[25]->key, rgb(0, 0, 255));
  EXPECT_EQ(lpSprite[30]->key, rgb(0, 0, 0));
  EXPECT_EQ(lpSprite[31]->key, rgb(119, 119, 119));
  EXPECT_EQ(sheet_next, SHEET_COUNT);
}

TEST_F(SpriteTest, PlacementTableBlocksAndMirrors) {
  int aircraft = 0, ends = 0;
  for (int i = 0; i < plane_sprite_place_rows; ++i) {
    const plane_place_rec& p = plane_sprite_places[i];
    if (p.id == -1) {
      EXPECT_EQ(i, plane_sprite_place_rows - 1);
      break;
    }
    if (p.id == 0) {
      ++ends;
      continue;
    }
    ++aircraft;
    // Inside the sheet, and the mirrored copy never overlaps the picture.
    EXPECT_LE(p.column * 8 + p.width * 8, 640);
    EXPECT_LE(p.y + p.height, 200);
  }
  EXPECT_EQ(aircraft, 178);
  EXPECT_EQ(ends, 5);
  EXPECT_EQ(plane_sprite_places[0].id, 1);
  EXPECT_EQ(plane_sprite_places[0].width, 4);
  EXPECT_EQ(plane_sprite_places[0].height, 31);
  Info m201 = info(1328 + 201);
  EXPECT_EQ(m201.left, 152);
  EXPECT_EQ(m201.top, 11);
  EXPECT_EQ(m201.width, 32);
  EXPECT_EQ(m201.height, 8);
  Info mirror = info(1538 + 1);
  EXPECT_EQ(mirror.left, 640 - 32);
  EXPECT_EQ(mirror.top, 400 - 31);
  EXPECT_EQ(mirror.slot, 0);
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
  EXPECT_EQ(page(60, 130), BASE_COLOR_VALUES[1]);      // the inside
  EXPECT_EQ(page(112, 130), 0u);                       // nothing right of the frame
  EXPECT_EQ(frame_colour, 1);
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
