// The registry of the last drawing: items and labels made from the last text, the inverted
// looks on the work page, the row gatherer and the text log.
#include <gtest/gtest.h>

#include <string>

#include "engine/gamelib.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "ui_fixture.h"

namespace {

using uitest::UiTest;

class LastDrawing : public UiTest {};

TEST_F(LastDrawing, TheLastTextBecomesAnItemOrALabel) {
  vk::text_put(4, 60, "name", vk::TEXT_FILL, 0x0209);
  vk::text_last_item_set(3, 1);
  const vk::item_rec& it = vk::item_table[3];
  EXPECT_EQ(it.type, vk::ITEM_TEXT);
  EXPECT_STREQ(it.text, "name");
  EXPECT_EQ(it.col, 4);
  EXPECT_EQ(it.y, 60);
  EXPECT_EQ(it.colour, 9);  // the fill colour is left out
  EXPECT_EQ(it.box_colour, 1);

  vk::text_put(20, 60, "second", 8, 0x0C);
  vk::text_last_label_add(3);
  const vk::item_label_rec& l = vk::item_label_table[it.labels[0]];
  EXPECT_EQ(l.kind, vk::LABEL_TEXT);
  EXPECT_STREQ(l.text, "second");
  EXPECT_EQ(l.col, 20);
  EXPECT_EQ(l.colour, 12);
  EXPECT_EQ(l.flags, 8);
}

TEST_F(LastDrawing, InvertedLooksGoToTheWorkPageAsTheLastText) {
  vk::box_fill_xy(100, 100, 180, 120, 1);
  vk::text_put(13, 102, "  ", vk::TEXT_FILL | 0x100, 0x0E03);
  vk::text_last_item_set(3, 1);  // the item is made from the normal look
  vk::box_last_invert();         // the last box was the text's fill
  EXPECT_EQ(work(104, 102), colour(14 ^ 15));
  EXPECT_EQ(page(104, 102), colour(14));
  vk::text_last_invert();  // the fill becomes colour 0, one pixel past both far edges
  EXPECT_EQ(work(104, 102), colour(0));
  EXPECT_EQ(work(13 * 8 + 16, 118), colour(0));
  EXPECT_EQ(page(104, 102), colour(14));
  EXPECT_EQ(vk::item_table[3].colour, 3);
  // Drawn through the text routine: it is now the last text, with the low byte of the flags.
  EXPECT_STREQ(vk::last_text, "  ");
  EXPECT_EQ(vk::last_text_col, 13);
  EXPECT_EQ(vk::last_text_colour, 3 ^ 15);
  EXPECT_EQ(vk::last_text_flags, vk::TEXT_FILL);
  EXPECT_EQ(vk::last_box.colour, 0);
}

TEST_F(LastDrawing, RowPiecesGatherIntoOneLineAtTheirColumns) {
  vk::text_put(2, 0, "abc", 0, 15);
  vk::text_line_start("abc");
  vk::text_put(8, 0, "de", 0, 15);
  vk::text_line_add("de");
  EXPECT_EQ(std::string(vk::text_line), "abc   de");
  vk::text_put(5, 0, "xy", 0, 15);  // cut back to three columns from the start
  vk::text_line_add("xy");
  EXPECT_EQ(std::string(vk::text_line), "abcxy");
  vk::text_put(1, 0, "z", 0, 15);  // left of the line's start: nothing
  vk::text_line_add("z");
  EXPECT_EQ(std::string(vk::text_line), "abcxy");
  vk::text_put(300, 0, "far", 0, 15);  // never past the line's buffer
  vk::text_line_add("far");
  EXPECT_EQ(std::string(vk::text_line).size(), 255u);
}

TEST_F(LastDrawing, TheTextLogKeepsTextsOnlyWhileOnAndStopsAtTheRing) {
  vk::text_log_reset();
  vk::text_put(1, 2, "off", 0, 3);
  EXPECT_EQ(vk::text_log_count, 0);
  vk::text_log_on = 1;
  vk::item_label_table[0].kind = vk::LABEL_ICON;
  vk::text_put(1, 2, "one", vk::TEXT_FILL, 0x0203);
  vk::text_log_mark(4);
  vk::text_log_mark(16);  // ignored
  vk::text_put(5, 6, "two", 0, 7);
  EXPECT_EQ(vk::text_log_count, 2);
  EXPECT_EQ(vk::text_log_marks[4], 1);
  EXPECT_STREQ(vk::item_label_table[0].text, "one");
  EXPECT_EQ(vk::item_label_table[0].kind, vk::LABEL_ICON);  // unchanged
  EXPECT_EQ(vk::item_label_table[0].colour, 0x0203);
  EXPECT_EQ(vk::item_label_table[1].col, 5);
  for (int i = 0; i < 200; ++i) vk::text_put(0, 0, "x", 0, 1);
  EXPECT_EQ(vk::text_log_count, vk::LABEL_COUNT);
  vk::text_log_reset();
  EXPECT_EQ(vk::text_log_on, 0);
  EXPECT_EQ(vk::text_log_count, 0);
}

}  // namespace
