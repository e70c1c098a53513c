// The text routine, name fields and centred texts: where they draw, what they fill and what
// they remember.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprite.h"
#include "engine/video.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "ui_fixture.h"

namespace {

using uitest::UiTest;

class TextDraw : public UiTest {
 protected:
  // Pixels of colour c inside (x1, y1)-(x2, y2), both included.
  static int count(int x1, int y1, int x2, int y2, int c) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += page(x, y) == colour(c);
    return n;
  }
};

TEST_F(TextDraw, TextGoesToItsColumnAndRowInTheLowColourBits) {
  vk::text_put(10, 50, "AB", 8, 0x0F0C);  // flag 8 changes nothing; no fill without TEXT_FILL
  EXPECT_GT(count(80, 50, 95, 65, 12), 0);
  EXPECT_EQ(count(80, 50, 96, 66, 15), 0);
  EXPECT_EQ(count(0, 0, 79, 70, 12), 0);  // nothing left of the column
  EXPECT_STREQ(vk::last_text, "AB");
  EXPECT_EQ(vk::last_text_col, 10);
  EXPECT_EQ(vk::last_text_y, 50);
  EXPECT_EQ(vk::last_text_flags, 8);
  EXPECT_EQ(vk::last_text_colour, 0x0F0C);
}

TEST_F(TextDraw, FilledTextCoversOnePixelPastItsRightAndBottom) {
  vk::text_put(10, 50, "AB", vk::TEXT_FILL, 0x0400 | 15);
  EXPECT_EQ(page(80, 50), colour(4));
  EXPECT_EQ(page(96, 66), colour(4));
  EXPECT_NE(page(97, 66), colour(4));
  EXPECT_NE(page(96, 67), colour(4));
  EXPECT_NE(page(79, 50), colour(4));
  EXPECT_GT(count(80, 50, 95, 65, 15), 0);
}

TEST_F(TextDraw, NameFieldsAreCentredByTheirLastNonBlankByte) {
  struct Case {
    const char* text;
    int maxlen, width;
    int want_h, want_col;
    const char* want_drawn;  // nullptr: nothing drawn
  };
  const Case cases[] = {
      {"abc             ", 16, 16, 2, 10 + 7, "abc             "},
      {"                ", 16, 16, 0, 0, nullptr},
      {"", 16, 16, 0, 0, nullptr},
      {"ab　　", 6, 0, 1, 10, "ab　　"},  // full-width blanks count as blanks
      {"abcdef", 3, 0, 2, 10, "abc"},
      {"abcdefgh", 8, 4, 7, 10, "abcdefgh"},  // wider than the field: not moved
      {"abcd", 80, 10, 3, 10 + 3, "abcd"},    // (10 - 3) >> 1
      {"　", 2, 10, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    vk::last_text[0] = 0;
    vk::last_text_col = 0;
    EXPECT_EQ(vk::text_field_put(10, 30, c.text, c.maxlen, c.width, 0, 15), c.want_h) << c.text;
    if (c.want_drawn) {
      EXPECT_EQ(std::string(vk::last_text), c.want_drawn) << c.text;
      EXPECT_EQ(vk::last_text_col, c.want_col) << c.text;
    } else {
      EXPECT_EQ(vk::last_text[0], 0) << c.text;
    }
  }
  // The twin does the same; a field never reads past 80 bytes.
  std::string longer(120, 'n');
  EXPECT_EQ(vk::text_field_put2(0, 0, longer.c_str(), 200, 0, 0, 15), 79);
  EXPECT_EQ(std::string(vk::last_text).size(), 80u);
}

TEST_F(TextDraw, CentredTextsArePrefixedWithHalfTheSpareColumns) {
  struct Case {
    const char* text;
    int width;
    const char* want;  // nullptr: nothing drawn
  };
  const Case cases[] = {
      {"abcd", 10, "   abcd"}, {"", 10, nullptr},         {"ab  ", 8, "   ab  "},
      {"ab　", 6, "  ab　"},   {"abcdefghij", 4, "abcd"}, {"abcd", 4, "abcd"},
  };
  for (const Case& c : cases) {
    vk::last_text[0] = 0;
    vk::text_put_centred(3, 40, c.text, c.width, 0, 15);
    EXPECT_EQ(std::string(vk::last_text), c.want ? c.want : "") << c.text;
  }
  vk::text_put_centred(0, 40, "ab", 100, 0, 15);  // centred in the whole width asked for
  EXPECT_EQ(std::string(vk::last_text), std::string(49, ' ') + "ab");
}

TEST_F(TextDraw, ButtonSpritesAndTileIconsRememberWhereTheyWere) {
  vk::sprite_button_draw(5, 40, 2, 3);
  EXPECT_EQ(vk::disp_list[0].sprite, 1304 + 2);
  EXPECT_EQ(vk::disp_list[0].x, 40);
  EXPECT_EQ(vk::disp_list[0].y, 40);
  vk::sprite_button_item_set(4);
  const vk::item_rec& it = vk::item_table[4];
  EXPECT_EQ(it.type, vk::ITEM_SPRITE);
  EXPECT_EQ(it.col, 40);
  EXPECT_EQ(it.y, 40);
  EXPECT_EQ(it.value, 2);
  EXPECT_EQ(it.colour, 3);

  vk::tile_icon_draw(3, 20, 30);
  EXPECT_EQ(vk::disp_list[0].kind, vk::DISP_CELL16);
  EXPECT_EQ(vk::disp_list[0].x, 24);
  EXPECT_EQ(vk::disp_list[0].y, 20);
  vk::item_set_text(5, "row", 6, 20, 15, 0);
  vk::tile_icon_label_add(5);
  const vk::item_label_rec& l = vk::item_label_table[vk::item_table[5].labels[0]];
  EXPECT_EQ(l.kind, vk::LABEL_TILE);
  EXPECT_EQ(l.value, 30);
  EXPECT_EQ(l.col, 3);
  EXPECT_EQ(l.y, 20);

  // Shown again on the work page, pixel for pixel as on the drawing page.
  for (int y = 20; y < 32; ++y)
    for (int x = 24; x < 40; ++x) vk::work_surface->row(y)[x] = 0x123456;
  vk::tile_icon_show();
  EXPECT_NE(vk::draw_target, vk::work_surface);
  int same = 0;
  for (int y = 20; y < 32; ++y)
    for (int x = 24; x < 40; ++x) same += work(x, y) == page(x, y);
  EXPECT_EQ(same, 16 * 12);
}

}  // namespace
