// The organisation screen on a kit map: NEW, CONVERT, CANCEL and NAME on the army record, the
// type list's refusals, the single map's troop limit and NEXT.
#include <cstring>
#include <string>

#include "engine/step.h"
#include "flow/auto_deploy.h"
#include "flow/setup_menus.h"
#include "setup_fixture.h"
#include "world/options.h"
#include "world/plane_summary.h"
#include "world/world.h"

namespace {

using setuptest::SetupTest;

constexpr int BAR_Y = 8;
constexpr int NEXT_X = 150, NEW_X = 195, CONVERT_X = 240, CANCEL_X = 300, NAME_X = 350;

int row_y(int r) {
  return 55 + 21 * r + 10;
}
int spare_y(int i) {
  return 109 + 19 * i + 8;
}

class TroopSetMenu : public SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    a_ = kit_type(0);
    b_ = kit_type(1);
    c_ = kit_type(2);
    ASSERT_NE(c_, 0);
    stock(0, a_, 30);
    stock(1, b_, 5);
    stock(2, c_, 20);
    vk::map_hdr.camp = 0;
  }
  static void stock(int k, int type, int count) {
    vk::roster_solo.stock[k] =
        vk::roster_stock_rec{static_cast<uint8_t>(type), 0, static_cast<int16_t>(count), 0};
  }
  static int planes(int type) { return vk::plane_list[type - 1].planes; }
  static int count(int k) { return vk::roster_solo.stock[k].count; }
  static const vk::roster_unit_rec& unit(int e) { return vk::roster_solo.units[e]; }
  void open_screen(int n) {
    open([n] { return vk::troop_set_menu(n); });
    rest(300, 200, 2);
  }
  // The type item of row r, then choice i of the type list.
  void type_click(int r, int i) {
    click(400, row_y(r));
    click(300, spare_y(i));
  }
  int a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(TroopSetMenu, NewConvertCancelAndName) {
  open_screen(10);
  shot("troop_set_menu");
  type_click(0, 0);
  EXPECT_EQ(unit(0).type, a_);
  EXPECT_EQ(unit(0).planes, planes(a_));
  EXPECT_EQ(count(0), 30 - planes(a_));
  // A stock below the establishment makes a weaker troop and empties the entry.
  type_click(1, 1);
  EXPECT_EQ(unit(1).planes, 5);
  EXPECT_EQ(count(1), 0);
  shot("troop_set_menu_new");

  // CONVERT: the old aircraft go back, the new ones come from the new type's stock, and the
  // change costs a level (or the experience of a troop at level 0).
  vk::roster_solo.units[0].level = 2;
  vk::roster_solo.units[0].exp = 9;
  vk::roster_solo.stock[1].factories = 1;  // listed with its empty stock
  click(CONVERT_X, BAR_Y);
  click(400, row_y(0));
  shot("unit_spare_menu");
  click(300, spare_y(0));  // the same type: nothing changes
  EXPECT_EQ(unit(0).type, a_);
  EXPECT_EQ(unit(0).level, 2);
  click(400, row_y(0));
  click(300, spare_y(1));  // the type whose stock is empty only beeps
  EXPECT_EQ(unit(0).type, a_);
  click(300, spare_y(2));
  EXPECT_EQ(unit(0).type, c_);
  EXPECT_EQ(unit(0).level, 1);
  EXPECT_EQ(count(0), 30);
  EXPECT_EQ(count(2), 20 - planes(c_));
  vk::roster_solo.units[1].level = 0;
  vk::roster_solo.units[1].exp = 7;
  click(400, row_y(1));
  click(300, spare_y(0));
  EXPECT_EQ(unit(1).level, 0);
  EXPECT_EQ(unit(1).exp, 0);
  EXPECT_EQ(count(1), 5);

  // CANCEL gives back exactly the troop's aircraft and the default name.
  const int before = count(0);
  const int held = unit(1).planes;
  click(CANCEL_X, BAR_Y);
  click(400, row_y(1));
  EXPECT_EQ(unit(1).type, 0);
  EXPECT_EQ(count(0), before + held);
  char name[16];
  vk::troop_name_make(name, 2);
  EXPECT_EQ(std::memcmp(unit(1).name, name, 16), 0);

  // NAME: a text too long for the name is refused in the dialog; one of 16 bytes fills the name
  // without a terminator and nothing after it.
  click(NAME_X, BAR_Y);
  game().backend().queue_dialog_answer(1, "ABCDEFGHIJKLMNOPQRST");
  game().backend().queue_dialog_answer(1, "ABCDEFGHIJKLMNOP");
  click(240, row_y(0));
  EXPECT_EQ(std::string(unit(0).name, 16), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(unit(0).planes, planes(c_)) << "the bytes after the name are untouched";
  game().backend().queue_dialog_answer(0);
  click(240, row_y(0));
  EXPECT_EQ(std::string(unit(0).name, 16), "ABCDEFGHIJKLMNOP") << "cancel keeps the name";
  shot("troop_set_menu_named");
}

TEST_F(TroopSetMenu, ModesTurnOffAndRefusals) {
  open_screen(10);
  click(NEW_X, BAR_Y);  // the active mode again: off
  click(400, row_y(0));
  EXPECT_EQ(unit(0).type, 0) << "no mode, no troop";
  click(NEW_X, BAR_Y);
  click(NEXT_X, BAR_Y);
  EXPECT_EQ(last_text(), "部隊を編制してください");
  dismiss();
  std::memset(vk::roster_solo.stock, 0, sizeof(vk::roster_solo.stock));
  click(400, row_y(0));
  EXPECT_EQ(last_text(), "選択する機種がありません");
  dismiss();
  EXPECT_FALSE(ended());
}

// The type under the mouse in the list of NEW keeps its name, counts and date, drawn dark on its
// lit bar; the row it leaves shows them white again.
TEST_F(TroopSetMenu, LitTypeRowKeepsItsTexts) {
  open_screen(10);
  click(400, row_y(0));
  rest(300, spare_y(0), 3);
  shot("unit_spare_menu_lit");
  struct Part {
    const char* what;
    int col, width;
  };
  const Part parts[] = {{"name", 27, 16}, {"counts", 44, 14}, {"date", 59, 7}};
  const int top = spare_y(0) - 8;
  for (const Part& p : parts) {
    const int x1 = p.col * 8, x2 = (p.col + p.width) * 8 - 1;
    EXPECT_GT(pixels(x1, top, x2, top + 15, 0), 0) << p.what << " on the lit row";
    EXPECT_GT(pixels(x1, top + 19, x2, top + 19 + 15, 15), 0) << p.what << " on the next row";
  }
  rest(300, spare_y(1), 3);
  for (const Part& p : parts)
    EXPECT_GT(pixels(p.col * 8, top, (p.col + p.width) * 8 - 1, top + 15, 15), 0)
        << p.what << " after the mouse left";
  click(300, 200, 2);
  EXPECT_EQ(unit(0).type, 0) << "a right click picks nothing";
}

TEST_F(TroopSetMenu, SingleMapLimitAndNext) {
  vk::side_table[side_ - 1].troop_max = 1;
  open_screen(3);
  type_click(0, 0);
  type_click(1, 0);
  EXPECT_EQ(last_text(), "部隊数がオーバーしました");
  dismiss();
  EXPECT_EQ(unit(1).type, a_) << "the troop stays";
  click(NEXT_X, BAR_Y);
  click(230, 37);
  ASSERT_TRUE(ended());
  EXPECT_EQ(result(), 0);
}

}  // namespace
