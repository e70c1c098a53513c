// The tile map and the line map of a kit map drawn with the memo of composed tiles give the
// pixels they give without it, in both scales, by day and by night, with objects, clouds and
// marks on the map and after a town changes hands.
#include <gtest/gtest.h>

#include <vector>

#include "engine/sprite.h"
#include "engine/tile_memo.h"
#include "engine/video.h"
#include "map_fixture.h"
#include "mapview/line_map.h"
#include "mapview/map_view.h"
#include "mapview/tile_map.h"
#include "world/options.h"
#include "world/world.h"

namespace {

using uitest::MapTest;
using uitest::SENTINEL;

constexpr int FEATURES = 0xFE;

class MapMemo : public MapTest {
 protected:
  void TearDown() override {
    vk::tile_memo_enabled = true;
    vk::night_flag = 0;
    MapTest::TearDown();
  }
  // Every renderer once, each over a page of its own colour: what a redraw of the panes puts.
  static std::vector<uint32_t> all_views(bool memo) {
    vk::tile_memo_enabled = memo;
    std::vector<uint32_t> out;
    const auto keep = [&out] {
      const std::vector<uint32_t> p = snapshot(0, 0, 639, 399);
      out.insert(out.end(), p.begin(), p.end());
      page_fill(0, 0, 639, 399, SENTINEL);
    };
    for (int flags : {0, static_cast<int>(vk::MAP_HEX_FRAME)}) {
      vk::tile_area_whole_draw(18, 34, 2, 2, 60, 60, flags);
      keep();
      vk::tile_area_detail_draw(18, 34, 10, 10, 30, 30, flags);
      keep();
    }
    vk::line_map_render(18, 34, 2, 2, 60, 60, FEATURES, vk::LINE_WHOLE_AREA);
    keep();
    vk::line_map_render(18, 34, 10, 10, 30, 30, FEATURES, vk::LINE_DETAIL_AREA);
    keep();
    vk::tile_hex_whole_draw(18, 34, 2, 2, 31, 31, 0);
    vk::tile_hex_detail_draw(18, 34, 10, 10, 20, 21, 0);
    vk::line_map_render(18, 34, 30, 30, 0, 0, FEATURES, vk::LINE_WHOLE_HEX);
    keep();
    return out;
  }
};

TEST_F(MapMemo, EveryRendererGivesThePlainPixels) {
  kit_map_load(3);
  vk::line_map_render(0, 0, 0, 0, 0, 0, FEATURES, vk::LINE_PRECOMPUTE);
  troop_at(0, 1, 3, 30, 30, 0x01);
  troop_at(1, 2, 7, 20, 21, 0x03);
  base_at(0, 2, 20, 33, 31, 0x01);
  missile_at(0, 2, 41, 28, 33, 0x11);
  for (int x = 12; x < 40; ++x) vk::hex_flags[vk::map_index(x, 24)] |= vk::HEX_CLOUD;
  vk::hex_flags[vk::map_index(26, 27)] |= vk::HEX_MARK;
  for (int night : {0, 1}) {
    SCOPED_TRACE(night);
    vk::night_flag = night;
    const std::vector<uint32_t> plain = all_views(false);
    const long hits = vk::tile_memo_hits;
    EXPECT_TRUE(all_views(true) == plain);
    EXPECT_TRUE(all_views(true) == plain);  // the second time from the memo
    EXPECT_GT(vk::tile_memo_hits, hits);
  }
  // A town taken by another side: its hex and its neighbours' joins change.
  int town = -1;
  for (int i = 0; i < vk::MAP_CELLS && town < 0; ++i)
    if ((vk::terrain_map[i] & 0x3F) >= vk::TOWN_CODE_FIRST) town = i;
  ASSERT_GE(town, 0);
  vk::terrain_map[town] = static_cast<uint8_t>((vk::terrain_map[town] & 0xC0) | 40);
  vk::night_flag = 0;
  all_views(true);
  const std::vector<uint32_t> plain = all_views(false);
  EXPECT_TRUE(all_views(true) == plain);
}

// The line map keeps each hex's pieces: after the terrain changes under them (a town taken, a
// road through a field) a redraw gives what a drawing from nothing gives.
TEST_F(MapMemo, LinePiecesFollowTheTerrain) {
  kit_map_load(3);
  vk::line_map_render(0, 0, 0, 0, 0, 0, FEATURES, vk::LINE_PRECOMPUTE);
  const auto draw = [] {
    page_fill(0, 0, 639, 399, SENTINEL);
    vk::line_map_render(18, 34, 2, 2, 60, 60, FEATURES, vk::LINE_WHOLE_AREA);
    std::vector<uint32_t> out = snapshot(0, 0, 639, 399);
    page_fill(0, 0, 639, 399, SENTINEL);
    vk::line_map_render(18, 34, 10, 10, 30, 30, FEATURES, vk::LINE_DETAIL_AREA);
    const std::vector<uint32_t> d = snapshot(0, 0, 639, 399);
    out.insert(out.end(), d.begin(), d.end());
    vk::line_map_render(18, 34, 20, 20, 0, 0, FEATURES, vk::LINE_DETAIL_HEX);
    const std::vector<uint32_t> h = snapshot(0, 0, 639, 399);
    out.insert(out.end(), h.begin(), h.end());
    return out;
  };
  const std::vector<uint32_t> before = draw();
  for (int i = 0; i < vk::MAP_CELLS; ++i)
    if ((vk::terrain_map[i] & 0x3F) >= vk::TOWN_CODE_FIRST)
      vk::terrain_map[i] = static_cast<uint8_t>((vk::terrain_map[i] & 0xC0) | 40);
  for (int x = 12; x < 30; ++x) vk::terrain_map[vk::map_index(x, 20)] |= 0x40;
  const std::vector<uint32_t> changed = draw();
  EXPECT_FALSE(changed == before);
  // Other features and back: everything computed again from the terrain as it is.
  vk::line_map_render(18, 34, 2, 2, 60, 60, FEATURES & ~vk::LINE_COAST, vk::LINE_WHOLE_AREA);
  EXPECT_TRUE(draw() == changed);
}

}  // namespace
