// Number templates: the three kinds of runs, the four-value limit, the byte that ends a run,
// and the two ways of drawing the result.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprite.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "ui_fixture.h"

namespace {

using uitest::UiTest;

std::string fill(const char* tmpl, int v1 = 0, int v2 = 0, int v3 = 0, int v4 = 0) {
  char out[vk::TEMPLATE_LEN];
  vk::template_fill(out, tmpl, v1, v2, v3, v4);
  return out;
}

TEST(Templates, RunsTakeTheirValuesInOrder) {
  struct Case {
    const char* tmpl;
    int v1, v2, v3, v4;
    const char* want;
  };
  const Case cases[] = {
      {"00:@@", 9, 5, 0, 0, " 9:05"},
      {"@@@", 1234, 0, 0, 0, "234"},
      {"00@@", 1, 2, 0, 0, " 1@2"},  // the '@' that ends the '0' run stays text
      {"00000", -1, 0, 0, 0, "65535"},
      {"0 0 0 0 0", 1, 2, 3, 4, "1 2 3 4 0"},  // a fifth run is copied as it is
      {"残り０００機", 7, 0, 0, 0, "残り    ７機"},
      {"０００", 305, 0, 0, 0, "３０５"},
      {"０", 0, 0, 0, 0, "０"},
      {"　@@", 5, 0, 0, 0, "　05"},  // the full-width space's second byte is text
      {"機@", 3, 0, 0, 0, "機3"},
      {"00000･000", 12, 345, 0, 0, "   12･345"},
      {"no runs", 1, 2, 3, 4, "no runs"},
      {"", 1, 0, 0, 0, ""},
      {"@", 0, 0, 0, 0, "0"},
      {"0", 0, 0, 0, 0, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(fill(c.tmpl, c.v1, c.v2, c.v3, c.v4), c.want) << c.tmpl;

  char buf[8] = "xxxxxxx";
  vk::template_digits(buf, 5, 42, 1);
  EXPECT_EQ(std::string(buf), "00042xx");
  vk::template_digits(buf, 3, 65432, 0);
  EXPECT_EQ(std::string(buf), "43242xx");
}

TEST(Templates, ATemplateWithoutItsEndWithinEightyBytesIsCut) {
  std::string longer(100, 'x');
  char out[vk::TEMPLATE_LEN];
  vk::template_fill(out, longer.c_str(), 0, 0, 0, 0);
  EXPECT_EQ(std::string(out), std::string(79, 'x'));
}

class TemplateDraw : public UiTest {};

TEST_F(TemplateDraw, ArraysTakeAnyNumberOfValuesAndTheSmallFontGoesToTheGlyphs) {
  const int16_t date[] = {1941, 12, 8, 6, 5};
  vk::template_draw_array(3, 30, "0000-@@-@@ 00:@@", date, 0, 15);
  EXPECT_EQ(std::string(vk::last_text), "1941-12-08  6:05");
  EXPECT_EQ(vk::last_text_col, 3);

  vk::template_draw(4, 50, "00:@@", vk::TEXT_FILL | 0x200, 0x0102, 7, 3, 0, 0);
  EXPECT_EQ(std::string(vk::last_text), " 7:03");
  EXPECT_EQ(vk::last_text_flags, vk::TEXT_FILL);  // the high byte is left out
  EXPECT_EQ(vk::last_text_colour, 0x0102);

  vk::template_draw(6, 70, "@@", vk::TEXT_SMALL_FONT, 9, 4, 0, 0, 0);
  EXPECT_EQ(std::string(vk::last_text8), "04");
  EXPECT_EQ(vk::last_text8_x, 48);
  EXPECT_EQ(vk::last_text8_y, 70);
  EXPECT_EQ(vk::last_text8_back, 9);
  EXPECT_EQ(std::string(vk::last_text), " 7:03");  // not a text of text_put
}

}  // namespace
