// The game over a data-kit installation loads every sprite sheet and presents its frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/catalogue.h"
#include "engine/draw.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "harness/harness.h"
#include "sheets_canvas.h"
#include "units.h"

namespace {

TEST(Sheets, AllThirtyTwoLoadFromTheDataKitAndAFrameIsPresented) {
  harness::Game game;
  ASSERT_TRUE(game.start());
  for (int slot = 0; slot < vk::SHEET_COUNT; ++slot) {
    SCOPED_TRACE(vk::sheet_names[slot]);
    ASSERT_NE(vk::lpSprite[slot], nullptr);
    int w, h;
    vk::sheet_extent(slot, w, h);
    EXPECT_EQ(vk::lpSprite[slot]->width, w);
    EXPECT_EQ(vk::lpSprite[slot]->height, h);
    EXPECT_EQ(vk::lpSprite[slot]->key, vk::sheet_key(slot));
  }
  for (int n : {0, 1, 123, 153, 201, 425, 650, 842, 1329, 1539, 1748, 2321}) {
    vk::Surface* s = vk::spriteInfo[n].surface;
    EXPECT_NE(s, nullptr) << n;
  }
  EXPECT_EQ(game.run_frames(3), 3);
  EXPECT_GE(game.backend().presents(), 1);
  EXPECT_TRUE(game.backend().boxes().empty());
  // A sprite drawn on the shown page reaches the presented frame.
  vk::window_frame_draw(2, 100, 10, 40, 9);
  EXPECT_EQ(game.run_frames(1), 1);
  EXPECT_TRUE(game.backend().boxes().empty());
  EXPECT_TRUE(game.close_window());
}

// The colour sheet holds the 16 drawing colours as opaque squares, in order.
TEST(Sheets, ColourSquaresMatchTheDrawingColours) {
  harness::Game game;
  ASSERT_TRUE(game.start());
  const vk::Surface* colorn = vk::lpSprite[12];
  ASSERT_NE(colorn, nullptr);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(colorn->row(16 * i + 8)[8], vk::BASE_COLOR_VALUES[i]) << i;
  EXPECT_TRUE(game.close_window());
}

// Content rules of the sheets: opaque sprites and map cells hold no hole grey and no key
// colour; every aircraft placement has a picture in both of its places.
TEST(Sheets, ArtKeepsClearOfKeysAndHoles) {
  harness::Game game;
  ASSERT_TRUE(game.start());
  auto count = [](const vk::Surface* s, int l, int t, int w, int h, uint32_t value) {
    int n = 0;
    for (int y = t; y < t + h; ++y)
      for (int x = l; x < l + w; ++x) n += s->row(y)[x] == value;
    return n;
  };
  for (int n = 0; n <= vk::SPRITE_LAST; ++n) {
    const vk::sprite_info_rec& r = vk::spriteInfo[n];
    const vk::Surface* s = r.surface;
    if (!s || !r.opaque || n == 168 || n == 200) continue;  // white is itself a colour square
    EXPECT_EQ(count(s, r.left, r.top, r.width, r.height, vk::key_rgb), 0) << n;
  }
  const vk::Surface* cells = vk::lpSprite[11];
  for (int c = 0; c < 128; ++c) {
    EXPECT_EQ(count(cells, (c % 8) * 16, (c / 8) * 12, 16, 12, vk::key_rgb), 0) << c;
    EXPECT_EQ(count(cells, (c % 8) * 16, (c / 8) * 12, 16, 12, cells->key), 0) << c;
    EXPECT_EQ(count(cells, 136 + (c % 8) * 8, (c / 8) * 8, 8, 6, cells->key), 0) << c;
  }
  for (int id = 1; id <= 208; ++id) {
    for (int base : {1328, 1538}) {
      const vk::sprite_info_rec& r = vk::spriteInfo[base + id];
      const vk::Surface* s = r.surface;
      if (!s) continue;
      int area = r.width * r.height;
      EXPECT_LT(count(s, r.left, r.top, r.width, r.height, s->key), area * 9 / 10) << base + id;
    }
  }
  EXPECT_TRUE(game.close_window());
}

// The battle views fly the first set of aircraft and missile pictures to the left and the
// half-turned set to the right: an aircraft's cockpit and a missile's warhead lie ahead of the
// middle of its picture, on the left in the first set and on the right in the second.
TEST(Sheets, AircraftAndMissilesPointWhereTheViewsFlyThem) {
  harness::Game game;
  ASSERT_TRUE(game.start());
  const uint32_t glass = datakit::col(120, 176, 214), warhead = datakit::col(200, 40, 30);
  int pictures = 0;
  for (int id = 1; id <= 208; ++id) {
    for (int base : {1328, 1538}) {
      const vk::sprite_info_rec& r = vk::spriteInfo[base + id];
      const vk::Surface* s = r.surface;
      if (!s) continue;
      const uint32_t front = id > 200 ? warhead : glass;
      double all = 0, ahead = 0;
      int n = 0, m = 0;
      for (int y = r.top; y < r.top + r.height; ++y)
        for (int x = r.left; x < r.left + r.width; ++x) {
          const uint32_t v = s->row(y)[x] & 0xFFFFFF;
          if (v == (s->key & 0xFFFFFF)) continue;
          all += x, ++n;
          if (v == front) ahead += x, ++m;
        }
      if (n == 0 || m == 0) continue;
      ++pictures;
      const double lead = ahead / m - all / n;
      if (base == 1328) {
        EXPECT_LT(lead, -2.0) << "picture " << id << " does not point left";
      } else {
        EXPECT_GT(lead, 2.0) << "picture " << id << " does not point right";
      }
    }
  }
  EXPECT_GT(pictures, 200);
  EXPECT_TRUE(game.close_window());
}

// Every terrain code's cell, as the game loaded it, reads apart from every other at both map
// scales, and so does every kind of building of an owner; a sheet where one code repeats
// another is what the kit's check refuses.
TEST(Sheets, TerrainCellsOfEveryCodeReadApartAtBothScales) {
  harness::Game game;
  ASSERT_TRUE(game.start());
  const vk::Surface* cells = vk::lpSprite[11];
  ASSERT_NE(cells, nullptr);
  for (int w : {16, 8}) {
    SCOPED_TRACE(w);
    const int h = w * 3 / 4;
    auto cells_of = [&](int first, int count) {
      std::vector<datakit::Canvas> codes;
      for (int code = first; code < first + count; ++code) {
        const int left = w == 16 ? (code % 8) * 16 : 136 + (code % 8) * 8;
        const int top = w == 16 ? (code / 8) * 12 : (code / 8) * 8;
        codes.emplace_back(w, h, cells->key);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) codes.back().px[y * w + x] = cells->row(top + y)[left + x];
      }
      return codes;
    };
    std::vector<datakit::Canvas> codes = cells_of(1, datakit::TERRAIN_CODES);
    EXPECT_EQ(datakit::terrain_cells_check(codes), "");
    codes[8] = codes[7];  // dense forest drawn as forest
    EXPECT_NE(datakit::terrain_cells_check(codes).find("codes 8 and 9"), std::string::npos);
    // Each owner's eight kinds of building, the whole map's small cells too.
    for (int owner = 0; owner < 5; ++owner) {
      const int first = datakit::BUILDING_CODES + 8 * owner;
      EXPECT_EQ(datakit::terrain_cells_check(cells_of(first, 8), first), "") << owner;
    }
  }
  EXPECT_TRUE(game.close_window());
}

// The picture archives hold each aircraft picture in the size its two sprites have on the
// sheets: the data sheets place and centre a sprite by the archive's size.
TEST(Sheets, ArchivePicturesTakeTheSpriteSizes) {
  const auto& rows = datakit::plane_places();
  ASSERT_EQ(rows.size(), static_cast<size_t>(vk::plane_sprite_place_rows));
  for (size_t i = 0; i < rows.size(); ++i) {
    const vk::plane_place_rec& p = vk::plane_sprite_places[i];
    SCOPED_TRACE(p.id);
    EXPECT_EQ(rows[i][0], p.id);
    EXPECT_EQ(rows[i][1], p.column);
    EXPECT_EQ(rows[i][2], p.y);
    EXPECT_EQ(rows[i][3], p.width);
    EXPECT_EQ(rows[i][4], p.height);
  }
}

}  // namespace

namespace {

// A sheet missing from the installation or damaged there is reported as a data file is, once
// for the load, and the game goes on without its pictures.
TEST(Sheets, AMissingOrDamagedSheetIsReported) {
  struct Case {
    bool damaged;
    const char* text;
  };
  const Case cases[] = {{false, "ファイルvlk_bmp16/colorn.bmpがありません"},
                        {true, "ファイルvlk_bmp16/colorn.bmpが壊れています"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damaged ? "damaged" : "missing");
    harness::Game game;
    const std::string sheet = game.install_dir() + "vlk_bmp16/colorn.bmp";
    std::remove(sheet.c_str());
    if (c.damaged) std::fclose(std::fopen(sheet.c_str(), "wb"));  // an empty file
    ASSERT_TRUE(game.start());
    ASSERT_EQ(game.backend().boxes().size(), 1u);
    EXPECT_EQ(game.backend().boxes()[0].text, c.text);
    EXPECT_EQ(vk::lpSprite[12], nullptr);
    EXPECT_TRUE(game.close_window());
  }
}

}  // namespace
