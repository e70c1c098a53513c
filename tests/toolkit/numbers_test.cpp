// Numbers as text: the buffer, right alignment and its truncation, and full-width digits.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "ui_fixture.h"

namespace {

using uitest::UiTest;

class Numbers : public UiTest {
 protected:
  // Returns the string the last text draw handed over, so checks compare text, not pixels.
  static std::string drawn() { return vk::last_text; }
};

TEST_F(Numbers, TheBufferHoldsTwelveCharactersWithTheUnitsLast) {
  // The return value is the index of the first digit: 12345 fills twelve columns as 12 - 5 = 7,
  // and 0 gives 11.
  char buf[vk::NUM_BUF_DIGITS + 1];
  EXPECT_EQ(vk::num_to_text(buf, 12345), 7);
  EXPECT_EQ(std::string(buf), "       12345");
  EXPECT_EQ(vk::num_to_text(buf, 0), 11);
  EXPECT_EQ(std::string(buf), "           0");
  EXPECT_EQ(vk::num_to_text(buf, 2147483647), 2);
  EXPECT_EQ(std::string(buf), "  2147483647");
  EXPECT_EQ(vk::num16_to_text(buf, 65535), 7);
  EXPECT_EQ(std::string(buf), "       65535");
}

TEST_F(Numbers, RightAlignedNumbersKeepTheirLastDigits) {
  struct Case {
    int32_t value;
    int width;
    const char* want;
  };
  // Too narrow a width keeps the last digits (1234567 in 5 gives 34567), widths above twelve are
  // cut to twelve, and zero is raised to one.
  const Case cases[] = {
      {1234567, 5, "34567"},
      {0, 3, "  0"},
      {42, 1, "2"},
      {7, 12, "           7"},
      {7, 20, "           7"},  // at most the buffer
      {5, 0, "5"},              // at least one column
  };
  for (const Case& c : cases) {
    vk::num_draw_right(2, 10, c.value, c.width, 0, 15);
    EXPECT_EQ(drawn(), c.want) << c.value << " " << c.width;
  }
  vk::num16_draw_right(2, 10, 65535, 6, 0, 15);
  EXPECT_EQ(drawn(), " 65535");
  // The flags and colour word go through unchanged, as last_text_col and last_text_flags show.
  vk::num_draw(4, 10, 3051, vk::TEXT_FILL, 0x0103);
  EXPECT_EQ(drawn(), "3051");
  EXPECT_EQ(vk::last_text_col, 4);
  EXPECT_EQ(vk::last_text_flags, vk::TEXT_FILL);
  vk::num_draw(4, 10, 0, 0, 15);
  EXPECT_EQ(drawn(), "0");
}

TEST_F(Numbers, WideDigitsFillExactlyTheDigitCount) {
  // The width counts full-width characters, with full-width spaces ahead of the digits;
  // num_draw_wide stops at six, long_draw_wide at ten.
  vk::num_draw_wide(0, 0, 123, 5, 0, 15);
  EXPECT_EQ(drawn(), "　　１２３");
  vk::num_draw_wide(0, 0, 123, 2, 0, 15);
  EXPECT_EQ(drawn(), "２３");
  vk::num_draw_wide(0, 0, 123, 9, 0, 15);  // at most six
  EXPECT_EQ(drawn(), "　　　１２３");
  vk::num_draw_wide(0, 0, 0, 1, 0, 15);
  EXPECT_EQ(drawn(), "０");
  vk::long_draw_wide(0, 0, 1234567890, 12, 0, 15);  // at most ten
  EXPECT_EQ(drawn(), "１２３４５６７８９０");
  vk::long_draw_wide(0, 0, 98765, 7, 0, 15);
  EXPECT_EQ(drawn(), "　　９８７６５");
  // wide_digits is indexed by the digit's value.
  EXPECT_EQ(std::string(vk::wide_digits[9]), "９");
}

}  // namespace
