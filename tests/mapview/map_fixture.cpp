/*
 * Sets up the map-view test fixture and a reference model of the engine's tile cache. Before each
 * test, SetUp writes fresh world globals and fills both back-buffer pages with SENTINEL, so
 * drawn() and snapshot() see only what a renderer then puts. The placement helpers write one table
 * record and OR the matching flag into that hex's flags. CellModel builds each layer in a corner
 * buffer from sheet pixels and lays it into px_. on_page compares the result with page 0.
 */
#include "map_fixture.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/sprite.h"
#include "engine/video.h"
#include "flow/game_files.h"
#include "flow/save_files.h"
#include "mapview/map_view.h"
#include "mapview/tile_map.h"
#include "toolkit/window_table.h"
#include "world/search.h"
#include "world/world.h"

namespace uitest {

void MapTest::SetUpTestSuite() {
  SuiteGameTest::SetUpTestSuite();
  // A fatal failure in the base setup ends this early, so run_frames is never called on a game
  // that did not start.
  if (HasFatalFailure()) return;
  ASSERT_EQ(game().run_frames(1), 1);
}

void MapTest::SetUp() {
  vk::world_tables_clear();
  for (int y = 0; y < vk::MAP_H; ++y)
    for (int x = 0; x < vk::MAP_W; ++x) vk::terrain_map[vk::map_index(x, y)] = 1;
  vk::opt_block.view_flags = 0;
  vk::opt_block.map_options = 0;
  vk::opt_block.line_map_features = 0x36;
  vk::opt_block.line_map_labels = 0;
  vk::opt_block.player_side = 1;
  vk::side_table[0].nation = 1;
  vk::side_table[1].nation = 2;
  vk::map_hdr.hour = 12;
  vk::player_masks_update();
  vk::view_origin_x = vk::view_origin_y = 0;
  vk::blink_lists_clear();
  vk::blink_on = 0;
  vk::blink_phase = 0;
  vk::night_flag = 0;
  vk::window_rects_clear(0);
  vk::map_screen_rects_set(0);
  vk::map_hscroll_item = 3;
  vk::map_vscroll_item = 4;
  vk::draw_target = vk::lpBackBufferP0;
  // Fills 0..639 by 0..399 with both corners included, which is the whole 640 x 400 page.
  page_fill(0, 0, 639, 399, SENTINEL, 0);
  page_fill(0, 0, 639, 399, SENTINEL, 1);
}

// A nonzero page reads page 1, and zero reads page 0. Nothing checks the bounds, so callers keep x
// and y inside the page.
uint32_t MapTest::px(int x, int y, int page) {
  vk::Surface* s = page ? vk::lpBackBufferP1 : vk::lpBackBufferP0;
  return s->row(y)[x];
}

void MapTest::page_fill(int x1, int y1, int x2, int y2, uint32_t v, int page) {
  vk::Surface* s = page ? vk::lpBackBufferP1 : vk::lpBackBufferP0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) s->row(y)[x] = v;
}

// Counts the pixels that differ from SENTINEL. For example, a main pane redrawn in full gives 488
// * 360 = 175680.
int MapTest::drawn(int x1, int y1, int x2, int y2, int page) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += px(x, y, page) != SENTINEL;
  return n;
}

// Reads page 0 only, row by row.
std::vector<uint32_t> MapTest::snapshot(int x1, int y1, int x2, int y2) {
  std::vector<uint32_t> v;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) v.push_back(px(x, y));
  return v;
}

void MapTest::terrain(int x, int y, uint8_t byte) {
  vk::terrain_map[vk::map_index(x, y)] = byte;
}

// The altitude and planes are fixed at 2 and 4. The OR keeps any flags already on the hex.
void MapTest::troop_at(int index, int side, int icon, int x, int y, uint8_t seen) {
  vk::troop_rec& t = vk::troop_table[index];
  t.side = static_cast<int8_t>(side);
  t.icon = static_cast<uint8_t>(icon);
  t.x = static_cast<int8_t>(x);
  t.y = static_cast<int8_t>(y);
  t.alt = 2;
  t.planes = 4;
  t.seen = seen;
  vk::hex_flags[vk::map_index(x, y)] |= vk::HEX_TROOP;
}

void MapTest::missile_at(int index, int side, int icon, int x, int y, uint8_t seen) {
  vk::missile_rec& m = vk::missile_table[index];
  m.side = static_cast<uint8_t>(side);
  m.icon = static_cast<uint8_t>(icon);
  m.x = static_cast<int8_t>(x);
  m.y = static_cast<int8_t>(y);
  m.count = 2;
  m.seen = seen;
  vk::hex_flags[vk::map_index(x, y)] |= vk::HEX_MISSILE;
}

void MapTest::base_at(int index, int side, int icon, int x, int y, uint8_t seen) {
  vk::base_rec& b = vk::base_table[index];
  b.side = static_cast<uint8_t>(side);
  b.icon = static_cast<uint8_t>(icon);
  b.x = static_cast<int8_t>(x);
  b.y = static_cast<int8_t>(y);
  b.count = 3;
  b.alt = 1;
  b.seen = seen;
  vk::hex_flags[vk::map_index(x, y)] |= vk::HEX_BASE;
}

void MapTest::kit_map_load(int number) {
  static vk::map_file_image m;
  // If the read fails, the ASSERT returns from this function before anything is copied, so the
  // world keeps its previous terrain.
  ASSERT_EQ(vk::map_file_read(number, m, nullptr), 0);
  // Only the header and the terrain come from the file. The object tables and hex flags stay as
  // SetUp left them.
  std::memcpy(&vk::map_hdr, &m.hdr, sizeof(m.hdr));
  std::memcpy(vk::terrain_map, m.terrain, sizeof(m.terrain));
}

void MapTest::page_dump(const char* name) {
  std::filesystem::create_directories("map_dumps");
  std::string path = std::string("map_dumps/") + name + ".png";
  // Shown and presented as a frame of the game, then written by the backend's frame dump.
  vk::show_page = vk::lpBackBufferP0;
  vk::compose_and_present();
  EXPECT_TRUE(game().backend().dump_frame(path.c_str()));
}

// --- the tile cache model

namespace {
// Marks a corner pixel that no layer wrote.
constexpr uint32_t HOLE = vk::rgb(119, 119, 119);

uint32_t sheet_px(const vk::Surface* s, int x, int y) {
  return s->row(y)[x];
}
}  // namespace

void CellModel::lay(const std::vector<uint32_t>& corner, bool opaque) {
  // An opaque layer replaces every pixel. Otherwise HOLE pixels leave the layer below showing.
  for (size_t i = 0; i < px_.size(); ++i)
    if (opaque || corner[i] != HOLE) px_[i] = corner[i];
}

void CellModel::cell(int n, bool big) {
  // The night cells sit 64 cells further on in the same sheet.
  const int c = n + (vk::night_flag ? 64 : 0);
  const vk::sprite_info_rec& s = vk::spriteInfo[big ? 152 : 131];
  // For example, a big cell n = 10 by day gives left (10 % 8) * 16 = 32 and top (10 / 8) * 12 =
  // 12. A small cell gives left 136 + 2 * 8 = 152 and top 8.
  const int left = big ? (c % 8) * 16 : 136 + (c % 8) * 8, top = big ? (c / 8) * 12 : (c / 8) * 8;
  std::vector<uint32_t> corner(px_.size());
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i)
      corner[static_cast<size_t>(j) * w_ + i] = sheet_px(s.surface, left + i, top + j);
  lay(corner, true);
}

void CellModel::sprite(int n, int square) {
  std::vector<uint32_t> corner(px_.size(), HOLE);
  if (square >= 0) {
    const vk::sprite_info_rec& q = vk::spriteInfo[153 + square];
    // The whole corner takes the single pixel at the square sprite's top-left.
    for (uint32_t& p : corner) p = sheet_px(q.surface, q.left, q.top);
  }
  const vk::sprite_info_rec& s = vk::spriteInfo[n];
  // Clipped to both the model's size and the sprite's size. Pixels outside the sprite keep HOLE or
  // the square.
  for (int j = 0; j < h_ && j < s.height; ++j)
    for (int i = 0; i < w_ && i < s.width; ++i) {
      uint32_t p = sheet_px(s.surface, s.left + i, s.top + j);
      // Keyed pixels are skipped unless the sprite is opaque.
      if (!s.opaque && s.surface->has_key && p == s.surface->key) continue;
      corner[static_cast<size_t>(j) * w_ + i] = p;
    }
  lay(corner, s.opaque != 0);
}

void CellModel::cell_mount(int n, int mount) {
  // The big cell is built in a temporary model. The overlay's unkeyed pixels then replace its
  // pixels.
  CellModel m(w_, h_);
  m.cell(n, true);
  const vk::sprite_info_rec& s = vk::spriteInfo[698 + mount];
  std::vector<uint32_t> corner = m.px_;
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i) {
      uint32_t p = sheet_px(s.surface, s.left + i, s.top + j);
      if (s.surface->has_key && p == s.surface->key) continue;
      corner[static_cast<size_t>(j) * w_ + i] = p;
    }
  lay(corner, false);
}

::testing::AssertionResult CellModel::on_page(int x, int y, int x_from, int x_to) const {
  // A negative x_to means the cell's full width.
  if (x_to < 0) x_to = w_;
  for (int j = 0; j < h_; ++j)
    for (int i = x_from; i < x_to; ++i) {
      const uint32_t want = at(i, j);
      if (want == HOLE) continue;  // a hole in the cache is not put
      // Page columns start at x for column x_from, so a partly shown cell lines up with its
      // visible columns.
      const uint32_t got = MapTest::px(x + i - x_from, y + j);
      if (got != want) {
        char buf[160];
        std::snprintf(buf, sizeof(buf), "pixel (%d, %d) of the cell at (%d, %d): %06x, want %06x",
                      i, j, x, y, got, want);
        return ::testing::AssertionFailure() << buf;
      }
    }
  return ::testing::AssertionSuccess();
}

}  // namespace uitest
