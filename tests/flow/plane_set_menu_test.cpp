// The purchase screen on a kit map: the quantity pop-up and its limits, NEXT's checks in their
// order, AUTO's passes, the factories picked on the map and the commit into the army record.
#include <cstring>
#include <string>
#include <vector>

#include "engine/step.h"
#include "flow/setup_menus.h"
#include "harness/harness.h"
#include "mapview/map_view.h"
#include "setup_fixture.h"
#include "toolkit/window_table.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/plane_summary.h"
#include "world/world.h"

namespace {

using setuptest::SetupTest;

constexpr int NEXT_X = 150, CLR_X = 195, AUTO_X = 230, BAR_Y = 8;
constexpr int NEXT_MENU_X = 230, NEXT_MENU_Y = 37;

int row_y(int r) {
  return 55 + 21 * r + 10;
}

class PlaneSetMenu : public SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    side().materials = 42000;
  }
  vk::side_rec& side() { return vk::side_table[side_ - 1]; }
  void open_screen() {
    open([] { return vk::plane_set_menu(0); });
    rest(300, 200, 2);
  }
  // The quantity pop-up of row r: the slider clicked at its right end, or the right button
  // pressed `ups` times, then OK.
  void buy(int r, int ups) {
    click(440, row_y(r));
    const int y = 21 * ((9 + 4 * r - 6) / 3);
    if (ups < 0)
      drag(300, y + 57, 639);
    else
      for (int i = 0; i < ups; ++i) click(322, y + 78);
    click(293, y + 78);
  }
  // Pressed at (x, y), held while the mouse goes to x2, let go there.
  void drag(int x, int y, int x2) {
    rest(x, y, 2);
    harness::mouse_latch(x, y, 1);
    frame();
    harness::mouse_latch(x2, y, 1);
    frame();
    rest(x2, y, 3);
  }
  int cost(int r) { return vk::plane_list[vk::buy_list[r].type - 1].cost; }
  std::vector<vk::town_rec*> factories() {
    std::vector<vk::town_rec*> out;
    for (vk::town_rec& b : vk::town_table)
      if (vk::is_big_factory(b, side_) || vk::is_factory(b, side_)) out.push_back(&b);
    return out;
  }
  void hex_click(int hx, int hy, int buttons = 1) {
    int x = 0, y = 0;
    ASSERT_EQ(vk::hex_to_screen(hx, hy, &x, &y), 0);
    click(x, y, buttons);
  }
};

TEST_F(PlaneSetMenu, OpensWithThePresetTypes) {
  open_screen();
  EXPECT_FALSE(ended());
  shot("plane_set_menu");
  int n = 0;
  for (uint8_t t : vk::preset_types)
    if (t != 0) {
      EXPECT_EQ(vk::buy_list[n].type, t);
      EXPECT_EQ(vk::roster_solo.stock[n].type, t) << "the roster's stock takes the preset types";
      ++n;
    }
  EXPECT_GT(n, 1);
}

TEST_F(PlaneSetMenu, QuantityWithinTheMaterials) {
  open_screen();
  buy(0, -1);
  const int max = 42000 / cost(0);
  EXPECT_EQ(vk::buy_list[0].count, max) << "the slider's right end buys all that the materials pay";
  shot("plane_set_menu_bought");
  buy(1, 3);
  EXPECT_EQ(vk::buy_list[1].count, 42000 / cost(1) >= 3 && max * cost(0) + 3 * cost(1) <= 42000
                                       ? 3
                                       : (42000 - max * cost(0)) / cost(1));
  EXPECT_EQ(side().materials, 42000) << "the side record's materials are not written";
}

TEST_F(PlaneSetMenu, SliderStopsAt9999) {
  side().materials = 100000000;
  open_screen();
  buy(0, -1);
  EXPECT_EQ(vk::buy_list[0].count, 9999);
  buy(0, 2);
  EXPECT_EQ(vk::buy_list[0].count, 9999) << "the right button stops there too";
}

TEST_F(PlaneSetMenu, PriceAboveTheMaterialsIsRefused) {
  // The new campaign's screen lists the preset types: row 0 is the first of them.
  int first = 0;
  for (uint8_t t : vk::preset_types)
    if (t != 0) {
      first = t;
      break;
    }
  ASSERT_NE(first, 0);
  side().materials = vk::plane_list[first - 1].cost - 1;
  open_screen();
  click(440, row_y(0));
  ASSERT_EQ(vk::buy_list[0].type, first);
  EXPECT_EQ(last_text(), "購入できません");
  dismiss();
  EXPECT_EQ(vk::buy_list[0].count, 0);
}

TEST_F(PlaneSetMenu, NextChecksInOrderThenCommits) {
  open_screen();
  click(NEXT_X, BAR_Y);
  EXPECT_EQ(last_text(), "機体を購入してください");
  dismiss();
  buy(0, 2);
  click(NEXT_X, BAR_Y);
  EXPECT_EQ(last_text(), "工場を指定してください");
  dismiss();
  click(AUTO_X, BAR_Y);
  for (vk::town_rec* b : factories()) EXPECT_EQ(b->prod_type, vk::buy_list[0].type);
  click(NEXT_X, BAR_Y);
  EXPECT_EQ(last_text(), "資材が余っています");
  dismiss();  // a right click returns to the list
  EXPECT_FALSE(ended());
  click(NEXT_X, BAR_Y);
  click(320, 200, 1);  // a left click goes on
  shot("plane_set_menu_next");
  click(NEXT_MENU_X, NEXT_MENU_Y);
  ASSERT_TRUE(ended());
  EXPECT_EQ(result(), 0);
  EXPECT_EQ(vk::roster_solo.stock[0].count, 2);
  EXPECT_EQ(vk::roster_solo.stock[0].factories, static_cast<int>(factories().size()));
  EXPECT_EQ(vk::roster_solo.stock[1].factories, 0);
}

TEST_F(PlaneSetMenu, ClearAndRightClickReleaseFactories) {
  open_screen();
  buy(0, 1);
  click(AUTO_X, BAR_Y);
  EXPECT_EQ(vk::buy_list[0].big + vk::buy_list[0].small, static_cast<int>(factories().size()));
  click(CLR_X, BAR_Y);
  for (vk::town_rec* b : factories()) EXPECT_EQ(b->prod_type, 0);
  EXPECT_EQ(vk::buy_list[0].big + vk::buy_list[0].small, 0);
  click(AUTO_X, BAR_Y);
  click(570, row_y(1), 2);
  EXPECT_EQ(vk::buy_list[0].big + vk::buy_list[0].small, static_cast<int>(factories().size()))
      << "a type without factories ignores the right click";
  click(570, row_y(0), 2);
  EXPECT_EQ(vk::buy_list[0].big + vk::buy_list[0].small, 0);
  for (vk::town_rec* b : factories()) EXPECT_EQ(b->prod_type, 0);
}

TEST_F(PlaneSetMenu, FactoriesPickedOnTheMap) {
  open_screen();
  const std::vector<vk::town_rec*> f = factories();
  ASSERT_GE(f.size(), 2u);
  click(570, row_y(1));  // the factory column of the second type
  for (vk::town_rec* b : f)
    EXPECT_TRUE(vk::hex_flags[vk::map_index(b->x, b->y)] & vk::HEX_MARK) << "free factories";
  shot("factry_menu");
  hex_click(f[0]->x, f[0]->y);
  EXPECT_EQ(f[0]->prod_type, vk::buy_list[1].type);
  EXPECT_FALSE(vk::hex_flags[vk::map_index(f[0]->x, f[0]->y)] & vk::HEX_MARK);
  hex_click(f[1]->x, f[1]->y);
  // An assigned factory offers its release; its row confirms it.
  hex_click(f[0]->x, f[0]->y);
  shot("factry_set_off");
  EXPECT_EQ(last_text(), std::string(vk::plane_list[vk::buy_list[1].type - 1].name))
      << "the release window names the type";
  EXPECT_EQ(f[0]->prod_type, vk::buy_list[1].type) << "not before the row is clicked";
  int x = 0, y = 0;
  vk::window_rect_pos_get(vk::window_base, &x, &y);
  click(x + 40, y + 8);
  EXPECT_EQ(f[0]->prod_type, 0);
  EXPECT_TRUE(vk::hex_flags[vk::map_index(f[0]->x, f[0]->y)] & vk::HEX_MARK);
  click(300, 200, 2);  // the map screen closes; the counts are taken from the buildings
  EXPECT_FALSE(ended());
  EXPECT_EQ(vk::buy_list[1].big + vk::buy_list[1].small, 1);
  EXPECT_EQ(f[1]->prod_type, vk::buy_list[1].type);
  EXPECT_EQ(vk::hex_flags[vk::map_index(f[0]->x, f[0]->y)] & vk::HEX_MARK, 0) << "marks cleared";
}

TEST_F(PlaneSetMenu, CampaignListHoldsTheRosterThenThePlannableTypes) {
  const int held = kit_type(0), developing = kit_type(1);
  vk::roster_solo.stock[0] = vk::roster_stock_rec{static_cast<uint8_t>(held), 2, 30, 0};
  vk::roster_solo.stock[1] = vk::roster_stock_rec{static_cast<uint8_t>(developing), 1, 0, 25};
  vk::buy_rec list[vk::BUY_LIST_SIZE] = {};
  const int n = vk::buy_list_build(list);
  ASSERT_GE(n, 2);
  EXPECT_EQ(list[0].type, held);
  EXPECT_EQ(list[0].status, vk::BUY_PROD);
  EXPECT_EQ(list[0].count, 30);
  EXPECT_EQ(list[1].status, vk::BUY_DEV);
  EXPECT_EQ(list[1].dev, 25);
  const int start = vk::map_hdr.start_year * 16 + vk::map_hdr.start_month;
  for (int i = 2; i < n; ++i) {
    const vk::plane_list_rec& p = vk::plane_list[list[i].type - 1];
    EXPECT_EQ(list[i].status, vk::BUY_PLAN);
    EXPECT_NE(list[i].dev, 0);
    EXPECT_NE(list[i].type, held);
    if (p.base_type != 0) {
      EXPECT_EQ(p.base_type, held) << "a successor of a held type, not of one in development";
    } else {
      const int from = p.dev_year ? p.dev_year * 16 + p.dev_month : p.year * 16 + p.month;
      EXPECT_LE(from, start);
    }
  }
}

TEST_F(PlaneSetMenu, RowsOpenTheSheetAndRefuseDevelopment) {
  // Between maps the list is the roster's; a type in development is not bought.
  vk::roster_solo.stock[0] = vk::roster_stock_rec{static_cast<uint8_t>(kit_type(1)), 0, 0, 25};
  open([] { return vk::plane_set_menu(1); });
  rest(300, 200, 2);
  click(440, row_y(0));
  EXPECT_EQ(last_text(), "開発兵器は購入できません");
  dismiss();
  click(190, row_y(0));
  shot("plane_set_menu_sheet");
  EXPECT_FALSE(ended());
  click(320, 200, 2);
  click(NEXT_X, BAR_Y);
  EXPECT_EQ(last_text(), "機体を購入してください");
  dismiss();
}

// A type in development shows its days and points; from 1000 points on the four digits start
// at column 56, the thousands digit first, none of them over another.
TEST_F(PlaneSetMenu, DevelopmentPointsShowTheirThousandsDigit) {
  auto text_at_56 = [] {
    std::string text;
    for (int i = 0; i < vk::text_log_count && i < vk::LABEL_COUNT; ++i) {
      const vk::item_label_rec& l = vk::item_label_table[i];
      if (l.col == 56 && l.y == 58) text = l.text;
    }
    return text;
  };
  struct Case {
    int dev;
    const char* points;  // the text at column 56, or "" for none
  };
  for (const Case c : {Case{1000, "１０００pt"}, Case{9999, "９９９９pt"}, Case{999, ""}}) {
    SCOPED_TRACE(c.dev);
    vk::text_log_reset();
    vk::text_log_on = 1;
    vk::dev_time_draw(46, 58, c.dev, 4);
    vk::text_log_on = 0;
    EXPECT_EQ(text_at_56(), c.points);
  }
  // The row as the purchase screen shows it between maps.
  vk::roster_solo.stock[0] = vk::roster_stock_rec{static_cast<uint8_t>(kit_type(1)), 0, 0, 1234};
  vk::text_log_reset();
  vk::text_log_on = 1;
  open([] { return vk::plane_set_menu(1); });
  vk::text_log_on = 0;
  EXPECT_EQ(text_at_56(), "１２３４pt");
  rest(300, 200, 2);
  shot("plane_set_menu_dev_points");
}

TEST_F(PlaneSetMenu, FactoryScreenBetweenMaps) {
  vk::roster_solo.stock[0] = vk::roster_stock_rec{static_cast<uint8_t>(kit_type(0)), 0, 12, 0};
  vk::text_log_reset();
  vk::text_log_on = 1;
  open([] { return vk::plane_next_menu(); });
  vk::text_log_on = 0;
  // The panel counts the reserve held as registered from the first frame, as NEXT does.
  std::string registered;
  for (int i = 0; i < vk::text_log_count && i < vk::LABEL_COUNT; ++i) {
    const vk::item_label_rec& l = vk::item_label_table[i];
    if (l.col == 9 && l.y == 236) registered = l.text;
  }
  EXPECT_EQ(registered, "　　１");
  rest(300, 200, 2);
  shot("plane_next_menu");
  click(NEXT_X, BAR_Y);
  EXPECT_EQ(last_text(), "工場を指定してください") << "the reserve held counts as registered";
  dismiss();
  click(AUTO_X, BAR_Y);
  click(NEXT_X, BAR_Y);
  click(NEXT_MENU_X, NEXT_MENU_Y);
  ASSERT_TRUE(ended());
  EXPECT_EQ(result(), 0);
  EXPECT_EQ(vk::roster_solo.stock[0].factories, static_cast<int>(factories().size()));
  EXPECT_EQ(vk::roster_solo.stock[0].count, 12);
}

}  // namespace
