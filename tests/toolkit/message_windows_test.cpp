// The message windows: where they sit, how long they wait, how three texts are joined and what
// a message reports.
#include <string>

#include "popup_fixture.h"
#include "toolkit/popup.h"

namespace {

using namespace vk;
using poptest::PopTest;

using MessageWindows = PopTest;

TEST_F(MessageWindows, ErrorWindowSitsCentredAndClosesAfterAHundredFrames) {
  page_pattern();
  const char* text = "abcdefghijklmnopqrst";  // 20 bytes
  // Twenty bytes put the window at column 38 - 20 / 2 = 28, which is x 224.
  auto w = [&] { error_window(text); };
  EXPECT_FALSE(frame(w));
  EXPECT_EQ(save_under_screen[0].left, 28 * 8);
  EXPECT_EQ(save_under_screen[0].top, 160);
  EXPECT_EQ(save_under_screen[0].bottom, 190);
  EXPECT_EQ(page(300, 175), colour(2));  // red inside
  // run counts the frames after the first; 95 to 101 allows for the hundred-frame wait.
  int more = run(w, 200);
  EXPECT_GE(more, 95);
  EXPECT_LE(more, 101);
  EXPECT_TRUE(pattern_kept(0, 0, 640, 400));
  EXPECT_EQ(save_under_depth, 0);
}

TEST_F(MessageWindows, ErrorWindowEndsEarlyOnAClick) {
  auto w = [] { error_window("x"); };
  EXPECT_FALSE(frame(w));
  EXPECT_FALSE(frame(w));
  // A click on the third frame ends the window at once and restores what it saved.
  EXPECT_TRUE(click(w, 10, 10));
  EXPECT_EQ(save_under_depth, 0);
}

TEST_F(MessageWindows, ErrorsWindowJoinsItsTextsUpToTheLimit) {
  struct Case {
    std::string a, b, c;
    int len;  // of the joined line
  };
  const std::string t30(30, 'a');
  const Case cases[] = {
      {"AB", "CD", "EF", 6},
      {"", "CD", "", 2},
      {t30, t30, "", 60},
      {t30, t30, t30, 71},                 // stops once longer than 70 ...
      {t30 + t30 + t30, "xyz", "uv", 73},  // ... and each later text still gives one byte
  };
  for (const Case& c : cases) {
    auto w = [&] { errors_window(c.a.c_str(), c.b.c_str(), c.c.c_str()); };
    EXPECT_FALSE(frame(w));
    // The left edge is column 38 - len / 2, so len 6 gives 35 × 8 = 280, and the right edge is len
    // + 4 columns further on, at 360.
    EXPECT_EQ(save_under_screen[0].left, (38 - c.len / 2) * 8) << c.len;
    EXPECT_EQ(save_under_screen[0].right, (38 - c.len / 2 + c.len + 4) * 8) << c.len;
    int more = run(w, 1000);
    EXPECT_GE(more, 490) << c.len;  // the long wait
    EXPECT_LE(more, 501) << c.len;
    EXPECT_EQ(save_under_depth, 0);
  }
}

TEST_F(MessageWindows, MessageReportsTheButtonsOrZeroOnTimeOut) {
  int16_t result = -9;
  // Left alone, the routine returns 0 after about 30 frames; a click returns the buttons pressed,
  // 1, 2 or 3.
  auto m = [&] { result = message("ok", 3, 5); };
  EXPECT_FALSE(frame(m));
  EXPECT_EQ(page(38 * 8 - 8 + 24, 175), colour(5));
  int more = run(m, 100);
  EXPECT_GE(more, 28);
  EXPECT_LE(more, 31);
  EXPECT_EQ(result, 0);

  for (int buttons : {1, 2, 3}) {
    result = -9;
    EXPECT_FALSE(frame(m));
    EXPECT_TRUE(click(m, 100, 100, buttons)) << buttons;
    EXPECT_EQ(result, buttons);
  }
  EXPECT_EQ(save_under_depth, 0);
}

TEST_F(MessageWindows, AButtonHeldWhenTheWindowOpensIsNotTakenAsTheAnswer) {
  int16_t result = -9;
  auto m = [&] { result = message("ok", 50, 1); };
  // Button 1 is already down when the window opens, so five frames pass without an answer until a
  // fresh press of button 2.
  mouse(10, 10, 1);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(frame(m));
  EXPECT_TRUE(click(m, 10, 10, 2));
  EXPECT_EQ(result, 2);
}

}  // namespace
