// Items behind the window table's entries: their two looks, the lit toggle, the label slots and
// the hover highlight.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/pages.h"
#include "engine/sprite.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "ui_fixture.h"

namespace {

using uitest::UiTest;
using vk::item_draw;
using vk::item_table;

// Entries 0 and 1 are boxes 80 pixels wide at y 100 and 120. Entry 2 has RECT_NO_HILITE added to
// its x1, and the tests expect it to be hit-only and never drawn.
class Items : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Clearing from entry 0 first means no entry from an earlier test is left in the table.
    vk::window_rects_clear(0);
    vk::window_rect_set(0, 16, 100, 95, 115);
    vk::window_rect_set(1, 16, 120, 95, 135);
    vk::window_rect_set(2, vk::RECT_NO_HILITE + 200, 100, 300, 200);
  }
};

TEST_F(Items, TextItemsToggleBetweenTheirLooks) {
  vk::item_set_text(0, "AB", 6, 100, 15, 1);
  ASSERT_EQ(item_table[0].lit, 0);
  // The first draw turns lit from 0 to 1, and box colour 1 XOR 15 gives 14.
  item_draw(0);  // highlighted: colours XOR 15
  EXPECT_EQ(item_table[0].lit, 1);
  EXPECT_EQ(page(16, 100), colour(14));
  EXPECT_EQ(page(95, 115), colour(14));
  EXPECT_EQ(vk::last_text_colour, 0);  // the text in 15 XOR 15
  item_draw(0);
  EXPECT_EQ(item_table[0].lit, 0);
  EXPECT_EQ(page(16, 100), colour(1));
  EXPECT_EQ(vk::last_text_colour, 15);
  EXPECT_STREQ(vk::last_text, "AB");

  // An index of -1 draws nothing and leaves every lit flag as it was.
  item_draw(-1);  // nothing
  EXPECT_EQ(item_table[0].lit, 0);
}

TEST_F(Items, HitOnlyEntriesAndBlankTypesAreNeverDrawn) {
  vk::item_set_text(2, "X", 25, 120, 15, 1);
  item_draw(2);
  EXPECT_EQ(item_table[2].lit, 0);
  EXPECT_NE(page(200, 100), colour(14));
  // Type 7 is tested along with ITEM_NONE and ITEM_BLANK; neither colour 3 nor 3 XOR 15 = 12 may
  // reach the page.
  for (int type : {int{vk::ITEM_NONE}, int{vk::ITEM_BLANK}, 7}) {
    vk::item_set_type(0, type, 3);
    item_draw(0);
    EXPECT_EQ(item_table[0].lit, 0) << type;
    EXPECT_NE(page(16, 100), colour(3)) << type;
    EXPECT_NE(page(16, 100), colour(12)) << type;
  }
}

TEST_F(Items, SwapItemsExchangeTheirRectangleWithTheWorkPage) {
  // Colour 2 is on the page and 13 on the work page, so each draw exchanges the two across the
  // whole rectangle.
  vk::window_rect_box(0, 2, 0);  // normal look on the page
  vk::draw_page_work(1);
  vk::window_rect_box(0, 13, 0);  // lit look prepared on the work page
  vk::draw_page_work(0);
  vk::item_set_swap(0);
  item_draw(0);
  EXPECT_EQ(item_table[0].lit, 1);
  EXPECT_EQ(page(16, 100), colour(13));
  EXPECT_EQ(page(95, 115), colour(13));  // the swap includes the far corner
  EXPECT_EQ(work(95, 115), colour(2));
  item_draw(0);
  EXPECT_EQ(item_table[0].lit, 0);
  EXPECT_EQ(page(95, 115), colour(2));
  EXPECT_EQ(work(16, 100), colour(13));
}

TEST_F(Items, SpriteAndToolItemsDrawTheirPictures) {
  vk::item_set_sprite(1, 20, 122, 3, 5);
  item_draw(1);
  EXPECT_EQ(item_table[1].lit, 1);
  EXPECT_EQ(page(95, 135), colour(15));  // box 0 XOR 15
  // Picture 3 is drawn as sprite 1304 + 3 at the item's own x and y.
  EXPECT_EQ(vk::disp_list[0].sprite, 1304 + 3);
  EXPECT_EQ(vk::disp_list[0].x, 20);
  EXPECT_EQ(vk::disp_list[0].y, 122);
  item_draw(1);
  EXPECT_EQ(page(95, 135), colour(0));

  // An icon item's box colour is 1 unless one is given, so its lit box is 14.
  vk::item_set_icon(1, 3, 121, 430, 4);  // box 1 by default
  item_draw(1);
  EXPECT_EQ(page(95, 135), colour(14));
  item_draw(1);
  EXPECT_EQ(page(95, 135), colour(1));
  EXPECT_EQ(item_table[1].lit, 0);

  vk::item_set_tool(0, 47);
  item_draw(0);  // highlighted: picture 112 + 7, sprite one more, at column x1 / 8
  EXPECT_EQ(vk::disp_list[0].sprite, 112 + 7 + 1);
  EXPECT_EQ(vk::disp_list[0].x, 16);
  EXPECT_EQ(vk::disp_list[0].y, 100);
  item_draw(0);
  EXPECT_EQ(vk::disp_list[0].sprite, 47 + 1);
  EXPECT_EQ(item_table[0].lit, 0);
}

TEST_F(Items, SettersClearLitAndTheLabelLinksAsEachOneSays) {
  vk::item_set_text(0, "row", 2, 100, 15, 0);
  vk::item_label_text_add(0, "second", 20, 100, 15, 0);
  vk::item_label_add(0, vk::LABEL_EMBLEM, 3, 40, 100, 0);
  item_draw(0);
  ASSERT_EQ(item_table[0].lit, 1);

  // item_set_tool resets lit but leaves both label links in place.
  vk::item_set_tool(0, 60);  // links untouched
  EXPECT_EQ(item_table[0].lit, 0);
  EXPECT_NE(item_table[0].labels[0], -1);
  EXPECT_NE(item_table[0].labels[1], -1);

  // keep once, then the next text setter clears again
  vk::text_put(2, 100, "row", 0, 15);
  // The keep flag saves the links for this one call and is cleared by it.
  vk::text_last_item_set_keep(0, 0);
  EXPECT_NE(item_table[0].labels[0], -1);
  EXPECT_EQ(vk::item_keep_labels, 0);
  vk::text_last_item_set(0, 0);
  EXPECT_EQ(item_table[0].labels[0], -1);
  vk::item_keep_labels = 1;  // spent even by a call outside the table
  // The flag is cleared even when the index WINDOW_ENTRIES lies past the table.
  vk::item_set_text(vk::WINDOW_ENTRIES, "x", 0, 0, 15, 0);
  EXPECT_EQ(vk::item_keep_labels, 0);

  vk::item_label_add(0, vk::LABEL_ICON, 430, 40, 100, 2);
  // item_set_icon drops the item's labels and sets box colour 1.
  vk::item_set_icon(0, 2, 100, 430, 4);
  EXPECT_EQ(item_table[0].type, vk::ITEM_ICON);
  EXPECT_EQ(item_table[0].box_colour, 1);
  EXPECT_EQ(item_table[0].labels[0], -1);
  vk::item_label_add(0, vk::LABEL_ICON, 430, 40, 100, 2);
  vk::item_labels_clear(0);
  EXPECT_EQ(item_table[0].type, vk::ITEM_NONE);
  for (int16_t l : item_table[0].labels) EXPECT_EQ(l, -1);

  // texts longer than the record are cut, never run over it
  char longer[200];
  std::memset(longer, 'x', sizeof(longer) - 1);
  longer[199] = 0;
  vk::item_set_text(1, longer, 2, 120, 15, 0);
  // An item text keeps at most 63 bytes and a label text at most 79.
  EXPECT_EQ(std::strlen(item_table[1].text), 63u);
  vk::item_label_text_add(1, longer, 2, 120, 15, 0);
  EXPECT_EQ(std::strlen(vk::item_label_table[item_table[1].labels[0]].text), 79u);
}

TEST_F(Items, LabelSlotsReplaceByColumnAndTheNinthReplacesTheEighth) {
  vk::item_set_text(0, "row", 2, 100, 15, 0);
  for (int k = 0; k < 8; ++k) vk::item_label_text_add(0, "t", 10 + k, 100, 15, 0);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(item_table[0].labels[k], k);
  EXPECT_EQ(vk::item_label_next, 8);

  // Column 12 is the third label added (10 + 2), so slot 2 is rewritten and no new label is taken.
  vk::item_label_text_add(0, "again", 12, 104, 3, 0);  // same column: rewritten in place
  EXPECT_EQ(vk::item_label_next, 8);
  EXPECT_STREQ(vk::item_label_table[2].text, "again");
  EXPECT_EQ(vk::item_label_table[2].y, 104);

  vk::item_label_text_add(0, "ninth", 50, 100, 15, 0);
  EXPECT_EQ(vk::item_label_next, 8);
  EXPECT_EQ(item_table[0].labels[7], 7);
  EXPECT_STREQ(vk::item_label_table[7].text, "ninth");
  EXPECT_EQ(vk::item_label_table[7].col, 50);

  // The ring wraps after 128 labels.
  vk::item_label_next = 127;
  vk::item_set_text(1, "row", 2, 120, 15, 0);
  vk::item_label_add(1, vk::LABEL_TILE, 5, 30, 120, 0);
  vk::item_label_add(1, vk::LABEL_TILE, 6, 32, 120, 0);
  EXPECT_EQ(item_table[1].labels[0], 127);
  EXPECT_EQ(item_table[1].labels[1], 0);
  EXPECT_EQ(vk::item_label_next, 1);
}

TEST_F(Items, LabelsDrawInTheLookOfTheItem) {
  vk::item_set_text(0, "row", 2, 100, 15, 0);
  vk::item_label_add(0, vk::LABEL_EMBLEM, 4, 30, 100, 0);
  vk::item_label_add(0, vk::LABEL_TILE, 26, 34, 100, 0);
  vk::item_label_text_add(0, "lab", 20, 100, 12, 0);
  // The text label's colour 12 is drawn as 12 XOR 15 = 3, and the tile is placed at column 34 × 8
  // = 272.
  item_draw(0);  // highlighted: the text label in 12 XOR 15
  EXPECT_STREQ(vk::last_text, "lab");
  EXPECT_EQ(vk::last_text_colour, 3);
  EXPECT_EQ(vk::tile_icon_code, 26);
  EXPECT_EQ(vk::tile_icon_x, 34 * 8);
  item_draw(0);
  EXPECT_EQ(vk::last_text_colour, 12);

  // The emblem is the same in both looks.
  vk::item_labels_clear(0);
  vk::item_set_text(0, "row", 2, 100, 15, 0);
  vk::item_label_add(0, vk::LABEL_EMBLEM, 4, 30, 100, 0);
  item_draw(0);
  EXPECT_EQ(vk::disp_list[0].sprite, 1295 + 4);
  // Nation 4 gives sprite 1299, placed at column 30 × 8 = 240.
  EXPECT_EQ(vk::disp_list[0].x, 240);
}

TEST_F(Items, HoverMovesTheHighlightAndHitOnlyEntriesDrawNothing) {
  vk::item_set_text(0, "a", 3, 100, 15, 0);
  vk::item_set_text(1, "b", 3, 120, 15, 0);
  vk::item_set_text(2, "c", 26, 100, 15, 0);
  vk::menu_mouse_x = 20;
  vk::menu_mouse_y = 105;
  // The call returns the entry under the mouse, here entry 0 at (20, 105); it returns -1 when the
  // mouse is over no entry.
  EXPECT_EQ(vk::item_highlight_move(-1), 0);
  EXPECT_EQ(item_table[0].lit, 1);
  EXPECT_EQ(vk::item_highlight_move(0), 0);  // unchanged: nothing redrawn
  EXPECT_EQ(item_table[0].lit, 1);
  vk::menu_mouse_y = 125;
  EXPECT_EQ(vk::item_highlight_move(0), 1);
  EXPECT_EQ(item_table[0].lit, 0);
  EXPECT_EQ(item_table[1].lit, 1);
  vk::menu_mouse_x = 250;
  vk::menu_mouse_y = 150;
  // (250, 150) lies inside hit-only entry 2: its index is returned, entry 1 is turned off and
  // nothing is lit.
  EXPECT_EQ(vk::item_highlight_move(1), 2);
  EXPECT_EQ(item_table[1].lit, 0);
  EXPECT_EQ(item_table[2].lit, 0);
  vk::menu_mouse_x = 600;
  EXPECT_EQ(vk::item_highlight_move(2), -1);
}

}  // namespace
