// A map of the data kit drawn in every view: each style and scale covers its pane, night
// cells differ from day cells, and the line map draws its features. With VK_MAP_DUMPS set, the
// drawn pages are written as PNG files for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/sprite.h"
#include "map_fixture.h"
#include "mapview/line_map.h"
#include "mapview/map_view.h"
#include "world/world.h"

namespace {

using uitest::MapTest;
using uitest::SENTINEL;

class KitMap : public MapTest {
 protected:
  void draw(uint8_t flags, const char* name) {
    page_fill(0, 0, 639, 399, SENTINEL);
    vk::opt_block.view_flags = flags;
    vk::map_frame_draw(0x3F, 5);
    vk::map_pane_redraw();
    vk::sub_map_draw();
    if (std::getenv("VK_MAP_DUMPS")) page_dump(name);
  }
  static int colours(int x1, int y1, int x2, int y2) {
    std::set<uint32_t> s;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) s.insert(px(x, y));
    return static_cast<int>(s.size());
  }
};

TEST_F(KitMap, EveryViewOfAKitMap) {
  kit_map_load(1);
  vk::opt_block.map_options = vk::MAP_HEX_FRAME;
  vk::line_map_render(0, 0, 0, 0, 0, 0, vk::opt_block.line_map_features, vk::LINE_PRECOMPUTE);
  vk::view_origin_x = 12;
  vk::view_origin_y = 14;
  // A few objects and marks to see: a troop, a base, a salvo, clouds and a marked hex.
  troop_at(0, 1, 3, 30, 30, 0x01);
  base_at(0, 2, 20, 33, 31, 0x01);
  missile_at(0, 2, 41, 28, 33, 0x11);
  for (int x = 36; x < 42; ++x) vk::hex_flags[vk::map_index(x, 24)] |= vk::HEX_CLOUD;
  vk::hex_flags[vk::map_index(26, 27)] |= vk::HEX_MARK;

  const struct {
    uint8_t flags;
    const char* name;
  } views[] = {{0, "tile_whole"},
               {vk::VIEW_DETAIL, "tile_detail"},
               {vk::VIEW_LINE_MAP, "line_whole"},
               {vk::VIEW_DETAIL | vk::VIEW_LINE_MAP, "line_detail"}};
  for (const auto& v : views) {
    SCOPED_TRACE(v.name);
    draw(v.flags, v.name);
    EXPECT_EQ(drawn(144, 34, 631, 393), 488 * 360);
    EXPECT_GT(colours(144, 34, 631, 393), 4);
  }
  vk::night_flag = 1;
  draw(vk::VIEW_DETAIL, "tile_detail_night");
  std::vector<uint32_t> night = snapshot(144, 34, 631, 393);
  vk::night_flag = 0;
  draw(vk::VIEW_DETAIL, "tile_detail_day");
  EXPECT_NE(snapshot(144, 34, 631, 393), night);
  // The hills and mountains of the south-east, in both styles.
  vk::view_origin_x = vk::view_origin_y = 30;
  draw(vk::VIEW_DETAIL, "tile_detail_south_east");
  draw(vk::VIEW_DETAIL | vk::VIEW_LINE_MAP, "line_detail_south_east");
  // Every feature: green belts, roads and railways join in.
  const int some = colours(144, 34, 631, 393);
  vk::opt_block.line_map_features = 0xFE;
  vk::line_map_render(0, 0, 0, 0, 0, 0, vk::opt_block.line_map_features, vk::LINE_PRECOMPUTE);
  draw(vk::VIEW_DETAIL | vk::VIEW_LINE_MAP, "line_detail_all");
  EXPECT_GT(colours(144, 34, 631, 393), some);
  draw(vk::VIEW_LINE_MAP, "line_whole_all");
}

}  // namespace
