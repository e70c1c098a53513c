// Surfaces, the palette, the bitmap reader, presenting, the error box and lost surfaces.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/bitmap.h"
#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "engine/video_setup.h"
#include "video_fixture.h"

namespace {

using namespace vk;

class VideoSurfaceTest : public fakes::VideoTest {};

// A BMP in memory: header fields, an optional colour table and raw pixel rows as given.
std::vector<uint8_t> bmp(int w, int h, int bpp, std::vector<uint32_t> table,
                         std::vector<uint8_t> bits, uint32_t used = 0) {
  std::vector<uint8_t> b(54);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[28] = static_cast<uint8_t>(bpp);
  put32(46, used);
  for (uint32_t c : table)
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(i < 3 ? c >> (8 * i) : 0));
  put32(10, static_cast<uint32_t>(b.size()));
  b.insert(b.end(), bits.begin(), bits.end());
  put32(2, static_cast<uint32_t>(b.size()));
  return b;
}

TEST(BitmapReader, EveryDepthBothRowOrders) {
  const uint32_t R = rgb(255, 0, 0), G = rgb(0, 255, 0), B = rgb(0, 0, 255), K = 0;
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    std::vector<uint32_t> want;  // 2 x 2, top row first
  };
  const Case cases[] = {
      {"1 bit", bmp(2, 2, 1, {K, R}, {0x40, 0, 0, 0, 0x80, 0, 0, 0}), {R, K, K, R}},
      {"4 bit", bmp(2, 2, 4, {K, R, G, B}, {0x12, 0, 0, 0, 0x30, 0, 0, 0}, 4), {B, K, R, G}},
      {"8 bit", bmp(2, 2, 8, {K, R, G}, {1, 2, 0, 0, 2, 1, 0, 0}, 3), {G, R, R, G}},
      {"24 bit",
       bmp(2, 2, 24, {}, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0}),
       {B, K, R, G}},
      {"32 bit",
       bmp(2, 2, 32, {}, {0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0}),
       {G, B, R, K}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedBitmap out;
    ASSERT_TRUE(bmp_decode(c.file.data(), c.file.size(), out));
    EXPECT_EQ(out.width, 2);
    EXPECT_EQ(out.height, 2);
    EXPECT_EQ(out.pixels, c.want);
  }
  // Top-down: a negative height keeps the rows in file order.
  std::vector<uint8_t> td = bmp(2, 2, 8, {K, R, G}, {1, 2, 0, 0, 2, 1, 0, 0}, 3);
  int32_t minus2 = -2;
  std::memcpy(&td[22], &minus2, 4);
  DecodedBitmap out;
  ASSERT_TRUE(bmp_decode(td.data(), td.size(), out));
  EXPECT_EQ(out.pixels, (std::vector<uint32_t>{R, G, G, R}));
}

TEST(BitmapReader, DamagedHeadersAreRefused) {
  std::vector<uint8_t> good = bmp(2, 2, 8, {0, 0}, {0, 1, 0, 0, 1, 0, 0, 0}, 2);
  auto refused = [](std::vector<uint8_t> f) {
    DecodedBitmap out;
    return !bmp_decode(f.data(), f.size(), out);
  };
  EXPECT_FALSE(refused(good));
  std::vector<uint8_t> f = good;
  f[18] = 100;  // wider than its pixel data
  EXPECT_TRUE(refused(f));
  f = good;
  f[46] = 0x01, f[47] = 0x01;  // 257 colours
  EXPECT_TRUE(refused(f));
  f = good;
  f[10] = 0xF0, f[11] = 0xFF;  // pixels beyond the end of the file
  EXPECT_TRUE(refused(f));
  f = good;
  f[14] = 0xFF, f[15] = 0xFF;  // a header longer than the file
  EXPECT_TRUE(refused(f));
  f = good;
  f[18] = 0, f[19] = 0x20;  // 8192 pixels wide: beyond any surface
  EXPECT_TRUE(refused(f));
  f = good;
  f[30] = 1;  // compressed
  EXPECT_TRUE(refused(f));
  f.resize(20);
  EXPECT_TRUE(refused(f));
}

// Bitmaps from files go straight onto their surfaces: what arrives is what the decoder reads
// from the same bytes, at every depth and row order, and a picture placed partly off its
// surface is cut to it; a damaged or missing file changes nothing.
TEST_F(VideoSurfaceTest, FileBitmapsArriveAsTheDecoderReadsThem) {
  const uint32_t R = rgb(255, 0, 0), G = rgb(0, 255, 0), B = rgb(0, 0, 255), K = 0;
  // 3 x 2 pictures: rows are padded to 4 bytes.
  std::vector<uint8_t> top_down = bmp(3, 2, 8, {K, R, G, B}, {1, 2, 3, 0, 3, 2, 1, 0}, 4);
  const int32_t minus2 = -2;
  std::memcpy(&top_down[22], &minus2, 4);
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
  };
  const Case cases[] = {
      {"1 bit", bmp(3, 2, 1, {K, R}, {0xA0, 0, 0, 0, 0x60, 0, 0, 0})},
      {"4 bit", bmp(3, 2, 4, {K, R, G, B}, {0x12, 0x30, 0, 0, 0x31, 0x20, 0, 0}, 4)},
      {"8 bit", bmp(3, 2, 8, {K, R, G, B}, {1, 2, 3, 0, 3, 2, 1, 0}, 4)},
      {"8 bit top-down", top_down},
      {"24 bit", bmp(3, 2, 24, {}, {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,
                                    9, 8, 7,   6, 5,   4, 3,   2, 1, 0, 0, 0})},
      {"32 bit", bmp(3, 2, 32, {}, {1,  2,  3,  0, 4,  5,  6,  0, 7,  8,  9,  0,
                                    10, 11, 12, 0, 13, 14, 15, 0, 16, 17, 18, 0})},
  };
  const std::string path = dir + "probe.bmp";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedBitmap want;
    ASSERT_TRUE(bmp_decode(c.file.data(), c.file.size(), want));
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(c.file.data(), 1, c.file.size(), f);
    std::fclose(f);
    Surface* s = bitmap_load(path.c_str(), 0, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, 3);
    EXPECT_EQ(s->height, 2);
    EXPECT_EQ(s->pixels, want.pixels);
    // Placed at each corner and past each edge of a 4 x 3 surface.
    for (int x : {-2, 0, 2, 4})
      for (int y : {-1, 0, 2}) {
        SCOPED_TRACE(testing::Message() << "at " << x << "," << y);
        Surface* into = surface_new(4, 3, false);
        ASSERT_EQ(bitmap_load_into(into, path.c_str(), x, y), 1);
        for (int j = 0; j < 3; ++j)
          for (int i = 0; i < 4; ++i) {
            const int bx = i - x, by = j - y;
            const bool inside = bx >= 0 && bx < 3 && by >= 0 && by < 2;
            EXPECT_EQ(into->row(j)[i], inside ? want.pixels[static_cast<size_t>(by) * 3 + bx] : 0u);
          }
        surface_free(into);
      }
    surface_free(s);
  }
  // A file that stops short, and one that is not there.
  std::vector<uint8_t> cut = cases[4].file;
  cut.resize(cut.size() - 4);
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(cut.data(), 1, cut.size(), f);
  std::fclose(f);
  Surface* into = surface_new(4, 3, false);
  for (const std::string& bad : {path, dir + "none.bmp"}) {
    EXPECT_EQ(bitmap_load(bad.c_str(), 0, 0), nullptr);
    EXPECT_EQ(bitmap_load_into(into, bad.c_str(), 0, 0), 0);
    EXPECT_EQ(bitmap_reload(into, bad.c_str()), 0);
  }
  EXPECT_EQ(into->pixels, std::vector<uint32_t>(12, 0));
  surface_free(into);
  std::remove(path.c_str());
}

// A rectangle moved on its own surface arrives whole, whichever way it overlaps itself.
TEST(Surfaces, BlitWithinOneSurfaceKeepsTheSource) {
  struct Case {
    int dx, dy;
    bool keyed;
  };
  const Case cases[] = {{3, 0, false}, {3, 0, true},  {-3, 0, false}, {0, 2, false},
                        {2, 2, true},  {0, -2, true}, {-2, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << (c.keyed ? " keyed" : ""));
    Surface* s = surface_new(16, 16, false);
    s->key = rgb(9, 9, 9);
    s->has_key = true;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) s->row(y)[x] = rgb(x, y, 1);
    ASSERT_EQ(surface_blt(s, 4 + c.dx, 4 + c.dy, s, RECT{4, 4, 10, 10}, c.keyed ? BLT_KEY : 0),
              DD_OK);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x)
        EXPECT_EQ(s->row(4 + c.dy + y)[4 + c.dx + x], rgb(4 + x, 4 + y, 1));
    surface_free(s);
  }
}

TEST(Palette, FromTheProgramsOwnBitmap) {
  Palette* pal = palette_load("IDB_BACK_PIC");
  ASSERT_NE(pal, nullptr);
  // The 16 drawing colours first, flagged not to collapse.
  EXPECT_EQ(pal->entries[9].peBlue, 255);
  EXPECT_EQ(pal->entries[2].peRed, 179);
  EXPECT_EQ(pal->entries[3].peGreen, 238);
  EXPECT_EQ(pal->entries[15].peFlags, PC_NOCOLLAPSE);
  // Then the colour cube of 3-3-2 bits.
  EXPECT_EQ(pal->entries[255].peRed, 255);
  EXPECT_EQ(pal->entries[0xE4].peRed, 7 * 255 / 7);
  EXPECT_EQ(pal->entries[0xE4].peGreen, 1 * 255 / 7);
  delete pal;
  // No such resource: the cube alone, without flags.
  pal = palette_load("IDB_NONE");
  EXPECT_EQ(pal->entries[3].peBlue, 255);
  EXPECT_EQ(pal->entries[3].peFlags, 0);
  delete pal;
}

TEST_F(VideoSurfaceTest, SetUpMakesEverySurface) {
  Surface* all[7] = {FrontBuffer,       lpBackBufferP, lpBackBufferP0, lpBackBufferP1,
                     composite_surface, cache_surface, work_surface};
  for (Surface* s : all) {
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, 640);
    EXPECT_EQ(s->height, 400);
    EXPECT_FALSE(s->sysmem);
  }
  EXPECT_TRUE(composite_surface->has_key);
  EXPECT_EQ(composite_surface->key, rgb(119, 119, 119));
  EXPECT_FALSE(lpBackBufferP0->has_key);
  EXPECT_EQ(draw_target, lpBackBufferP0);
  EXPECT_EQ(show_page, lpBackBufferP0);
  EXPECT_NE(dd_palette, nullptr);
  EXPECT_EQ(dd_device_count, 2);
  EXPECT_STREQ(dd_devices[1].description, "Hardware Emulation Layer");
  EXPECT_EQ(color_match(lpBackBufferP0, rgb(12, 34, 56)), rgb(12, 34, 56));
}

TEST_F(VideoSurfaceTest, ProfileSwitchesOfTheGameSection) {
  backend.config().set("Gorvandel", "sysmem", "1");
  backend.config().set("Gorvandel", "use_emulation", "1");
  ASSERT_EQ(video_init(), 1);
  EXPECT_EQ(dd_sysmem, 1);
  EXPECT_EQ(dd_use_emulation, 1);
  EXPECT_TRUE(lpBackBufferP1->sysmem);
  EXPECT_TRUE(work_surface->sysmem);
}

TEST_F(VideoSurfaceTest, PresentShowsTheComposition) {
  surface_box_fill(draw_target, 0, 0, 640, 400, 4);
  frame_compose();
  present();
  ASSERT_EQ(backend.last_frame().size(), 640u * 400u);
  EXPECT_EQ(backend.last_frame()[12345], BASE_COLOR_VALUES[4]);
  surface_box_fill(draw_target, 0, 0, 640, 400, 2);
  compose_and_present();
  EXPECT_EQ(backend.last_frame()[0], BASE_COLOR_VALUES[2]);
}

TEST_F(VideoSurfaceTest, ErrorBoxOncePerRun) {
  dd_error_box(DDERR_SURFACELOST);
  dd_error_box(DDERR_INVALIDRECT);
  ASSERT_EQ(backend.boxes().size(), 1u);
  EXPECT_EQ(backend.boxes()[0].caption, "DDERR");
  EXPECT_EQ(backend.boxes()[0].text, "DDERR_SURFACELOST");
  EXPECT_STREQ(dd_error_name(999), "");
  EXPECT_STREQ(dd_error_name(DDERR_GENERIC), "DDERR_GENERIC");
}

TEST_F(VideoSurfaceTest, LostSurfacesComeBackWithThePausedPages) {
  screen_images_create();
  surface_box_fill(lpBackBufferP0, 0, 0, 640, 400, 5);
  surface_box_fill(lpBackBufferP1, 0, 0, 640, 400, 6);
  screen_images_save();
  EXPECT_EQ(surfaces_lost(), 0);
  backend.inject_surface_loss();
  EXPECT_EQ(surfaces_lost(), 1);
  // Blits onto lost surfaces fail; saving the pages does nothing while they are lost.
  EXPECT_EQ(surface_fill(lpBackBufferP0, RECT{0, 0, 1, 1}, 0), DDERR_SURFACELOST);
  screen_images_save();
  backend.set_surfaces_restorable(false);
  EXPECT_EQ(surfaces_restore(), 0);
  EXPECT_EQ(surfaces_lost(), 1);
  backend.set_surfaces_restorable(true);
  EXPECT_EQ(surfaces_restore(), 1);
  EXPECT_EQ(surfaces_lost(), 0);
  EXPECT_EQ(lpBackBufferP0->row(200)[300], BASE_COLOR_VALUES[5]);
  EXPECT_EQ(lpBackBufferP1->row(200)[300], BASE_COLOR_VALUES[6]);
  // Every sheet was reloaded from its file and the sprites point at it again.
  EXPECT_EQ(lpSprite[12]->row(0)[5], fakes::sheet_pixel(5, 0, 12));
  EXPECT_EQ(spriteInfo[153].surface, lpSprite[12]);
  screen_images_delete();
}

}  // namespace
