// The side overview of a map of the data kit: the figures of each side as the table shows them,
// sides out of play or defeated, the defeat conditions, and the screen underneath coming back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/gamelib.h"
#include "engine/pages.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "engine/surface.h"
#include "screens/side_overview.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "war_screens_fixture.h"
#include "world/world.h"

namespace {

using wartest::WarTest;

using SideOverview = WarTest;

std::string filled(const char* tmpl, int a, int b = 0, int c = 0, int d = 0) {
  char out[vk::TEMPLATE_LEN];
  vk::template_fill(out, tmpl, a, b, c, d);
  return out;
}

int cell_col(int k) {
  return 11 + 17 * k;
}
int row_y(int r) {
  return 102 + 20 * r + 1;
}

void first_frame() {
  vk::text_log_reset();
  vk::text_log_on = 1;
  EXPECT_FALSE(WarTest::frame([] { vk::union_list(); }));
}

TEST_F(SideOverview, FiguresOfAKitMap) {
  ASSERT_TRUE(kit_map(0));
  first_frame();
  EXPECT_EQ(vk::page_shown_no, 1) << "the overview is drawn and shown on page 1";
  int in_play = 0;
  for (int k = 0; k < vk::SIDE_COUNT; ++k) {
    const vk::side_rec& s = vk::side_table[k];
    if (s.nation == 0) continue;
    ++in_play;
    SCOPED_TRACE(testing::Message() << "side " << k + 1);
    EXPECT_EQ(text_at(cell_col(k) + 6, row_y(1)), "健在");
    int troops = 0, planes = 0;
    for (const vk::troop_rec& t : vk::troop_table)
      if (t.side == k + 1 && t.airport != -1 && t.planes) ++troops, planes += t.planes;
    EXPECT_GT(troops, 0) << "the kit deploys troops for every side";
    EXPECT_EQ(text_at(cell_col(k), row_y(4)), filled(" ００部隊00000機", troops, planes));
    int towns = 0, points = 0;
    for (int j = 0; j < vk::TOWN_KINDS; ++j) {
      towns += s.town_count[j];
      points += s.town_count[j] * vk::town_weight[j];
    }
    EXPECT_EQ(text_at(cell_col(k), row_y(6)), filled(" 000 (00000pt)", towns, points * 10));
    EXPECT_EQ(text_at(cell_col(k), row_y(7)), filled(" 000 (00000pt)", 0, 0))
        << "nothing lost before the first day";
    EXPECT_EQ(text_at(cell_col(k) + 12, row_y(8)), "K㍑");
  }
  EXPECT_GE(in_play, 2);

  // A building of side 1 razed on the terrain counts as lost.
  int kind = -1;
  for (int i = 0; i < vk::MAP_CELLS && kind < 0; ++i) {
    const int code = vk::terrain_map[i] & 0x3F;
    if (code >= 32 && code < 40 && vk::side_table[0].town_count[code & 7] > 0) {
      kind = code & 7;
      vk::terrain_map[i] = static_cast<uint8_t>((vk::terrain_map[i] & 0xC0) | 1);
    }
  }
  ASSERT_GE(kind, 0);
  EXPECT_GT(run_clicking([] { vk::union_list(); }), 0) << "a click ends the overview";
  first_frame();
  EXPECT_EQ(text_at(cell_col(0), row_y(7)),
            filled(" 000 (00000pt)", 1, vk::town_weight[kind] * 10));
  EXPECT_GT(run_clicking([] { vk::union_list(); }), 0);
  EXPECT_EQ(vk::page_shown_no, 0) << "the screen underneath is shown again";
  EXPECT_EQ(vk::page_drawn_no, 0);
}

TEST_F(SideOverview, SidesOutOfPlayAndDefeatedSides) {
  vk::map_hdr.start_year = 43, vk::map_hdr.start_month = 5, vk::map_hdr.start_day = 1;
  vk::map_hdr.period = 30;
  vk::side_table[0].nation = 1;
  vk::side_table[1].nation = 2;
  vk::side_table[1].defeated = 4;
  vk::side_table[1].fuel = 5000;
  vk::side_table[1].control = 1;
  vk::side_table[0].ally = 2;
  std::memcpy(vk::side_table[1].name, "Blue", 5);
  vk::side_table[2].control = 2;
  first_frame();
  EXPECT_EQ(text_at(cell_col(1), row_y(1)), filled("敗0000年00月00日", 1943, 5, 4))
      << "defeated on the fourth day";
  EXPECT_EQ(text_at(cell_col(2) + 5, row_y(1)), "未登場");
  EXPECT_NE(text_at(cell_col(2), row_y(2)).find("ｺﾝﾋﾟｭｰﾀ-専用"), std::string::npos);
  EXPECT_NE(text_near(cell_col(0), row_y(3), 15).find("Blue"), std::string::npos)
      << "the ally's name";
  EXPECT_NE(text_at(cell_col(1), row_y(3)).find("なし"), std::string::npos);
  for (int k : {1, 2}) {
    for (int r = 4; r <= 9; ++r) {
      EXPECT_EQ(text_at(cell_col(k), row_y(r)), "") << "side " << k + 1 << " row " << r;
      EXPECT_EQ(text_at(cell_col(k) + 12, row_y(r)), "") << "side " << k + 1 << " row " << r;
    }
  }
  EXPECT_EQ(text_at(cell_col(0), row_y(5)), filled("砲00視00巡00ﾐｻ00", 0, 0, 0, 0));
  EXPECT_EQ(text_at(1, 23), filled("開始日   0000年000月000日", 1943, 5, 1));
  EXPECT_EQ(text_at(1, 43), filled("終了日   0000年000月000日", 1943, 5, 31));
}

TEST_F(SideOverview, DefeatConditionsTakeOneLineEach) {
  vk::side_rec& s = vk::side_table[0];
  s.nation = 1;
  s.defeat_flags = vk::DEFEAT_PERIOD | 0x10 | 0x40;
  s.town_kind_mask = 0x3F;  // six kinds: five icons
  s.troop_damage_limit = 50;
  first_frame();
  const int c = cell_col(0), y = row_y(10);
  EXPECT_EQ(text_at(c, y), "ターン終了");
  EXPECT_EQ(text_at(c, y + 17), "壊滅") << "the ally and building-damage lines do not apply";
  EXPECT_EQ(vk::tile_icon_code, 32 + 4) << "the fifth kind is the last icon";
  EXPECT_EQ(text_at(c, y + 34), "部隊被害　　　％");
  EXPECT_EQ(text_at(c + 8, y + 34), "　５０");
  EXPECT_EQ(text_at(c, y + 51), "壊滅");
  EXPECT_EQ(text_at(c, y + 68), "");
  EXPECT_EQ(vk::defeat_line_draw(c, y, 0, 1), 0xFFFF);
  EXPECT_EQ(vk::defeat_line_draw(c, y, 0, 0), 0);
}

// The 16 x 16 picture at (x, y) of the drawing page, less its bottom row, where the frame drawn
// around a class's icon lies over it.
std::vector<uint32_t> cell_at(int x, int y) {
  std::vector<uint32_t> px;
  for (int j = 0; j < 15; ++j)
    for (int i = 0; i < 16; ++i) px.push_back(vk::draw_target->row(y + j)[x + i]);
  return px;
}

// The map icon of the kit's first position type of a class, -1 when it has none: the class's
// plain position, the observation post before the radar stations that share its class.
int class_icon(int bclass) {
  for (const vk::base_type_rec& t : vk::base_type_table)
    if (t.count > 0 && t.bclass == bclass) return t.icon;
  return -1;
}

TEST_F(SideOverview, LostBaseClassesShowTheirPositionsIcons) {
  ASSERT_TRUE(kit_map(0));
  struct Case {
    int mask;
    std::vector<int> classes;  // the classes shown, left to right
  };
  const Case cases[] = {
      {0x10, {1}}, {0x20, {2}}, {0x40, {3}}, {0x80, {4}}, {0xA0, {2, 4}}, {0xF0, {1, 2, 3, 4}},
  };
  const int col = 10, y = 200, side = 2;
  const int colour = vk::side_colour[(side + 1) & 7];
  std::vector<std::vector<uint32_t>> pictures(5);
  for (int c = 1; c <= 4; ++c) {
    const int icon = class_icon(c);
    ASSERT_GE(icon, 0) << "the kit has positions of class " << c;
    // The picture's key pixels leave the page as it was: each drawing goes on a page cleared
    // to the overview's grey.
    vk::box_fill_xy(0, 190, 632, 399, 7);
    vk::icon_on_colour_draw(8 * 60, 300, vk::SPRITE_UNIT_ICONS + icon, colour);
    pictures[c] = cell_at(8 * 60, 300);
    for (int d = 1; d < c; ++d)
      EXPECT_NE(pictures[c], pictures[d]) << "classes " << d << " and " << c << " look alike";
  }
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << k.mask);
    vk::box_fill_xy(0, 190, 632, 399, 7);
    vk::defeat_bases_draw(col, y, k.mask, side);
    for (size_t n = 0; n < k.classes.size(); ++n) {
      const int x = 8 * (col + 5 + 3 * static_cast<int>(n));
      EXPECT_EQ(cell_at(x, y + 1), pictures[k.classes[n]])
          << "place " << n << " shows class " << k.classes[n] << " in the side's colour";
      EXPECT_EQ(vk::draw_target->row(y)[x + 4], vk::BASE_COLOR_VALUES[15]) << "its white frame";
    }
  }
}

}  // namespace
