// The number and time input: bounds, buttons, the slider, the half-day arithmetic and cancel.
#include "toolkit/number_input.h"
#include "popup_fixture.h"
#include "toolkit/popup.h"
#include "toolkit/window_table.h"

namespace {

using namespace vk;
using poptest::PopTest;

// press clicks an entry's centre. press_at clicks dx pixels from its left edge, or from one past
// its right edge when dx is negative, so -1 hits x2 itself. Both count entries from window_base in
// the order of the enum.
class NumberInput : public PopTest {
 protected:
  // Clicks the entry of the open window (relative to its level); true when the routine ended.
  bool press(const std::function<void()>& r, int entry) {
    int x, y;
    centre(window_base + entry, x, y);
    return click(r, x, y);
  }
  bool press_at(const std::function<void()>& r, int entry, int dx) {
    const window_rect_rec& e = window_table[window_base + entry];
    // An x1 of 1024 or more carries RECT_NO_HILITE, which is removed to give the real left edge.
    int x1 = e.x1 >= 1024 ? e.x1 - RECT_NO_HILITE : e.x1;
    int x = dx >= 0 ? x1 + dx : e.x2 + 1 + dx;
    return click(r, x, (e.y1 + e.y2) / 2);
  }
  enum { SLIDER = 0, RUN_DOWN, DOWN, OK, UP, RUN_UP, FIELD };
};

TEST_F(NumberInput, ButtonsStepWithinTheBounds) {
  int16_t result = -9;
  // The arguments are value, maximum and minimum: 50 within 10..100, so down, up, up gives 51.
  auto in = [&] { result = def_suji_input(10, 100, 50, 100, 10, ""); };
  EXPECT_FALSE(frame(in));
  EXPECT_FALSE(press(in, DOWN));
  EXPECT_FALSE(press(in, UP));
  EXPECT_FALSE(press(in, UP));
  EXPECT_FALSE(press(in, FIELD));  // the number itself does nothing
  EXPECT_TRUE(press(in, OK));
  EXPECT_EQ(result, 51);
  EXPECT_EQ(save_under_depth, 0);
  EXPECT_EQ(window_base, 0);
}

TEST_F(NumberInput, EqualBoundsLeaveTheValueAlone) {
  int16_t result = -9;
  // The maximum and minimum are both 7, so the value 3 ends as 7 and no button or slider end moves
  // it.
  auto in = [&] { result = def_suji_input(10, 100, 3, 7, 7, "n"); };
  EXPECT_FALSE(frame(in));
  for (int e : {RUN_DOWN, DOWN, UP, RUN_UP}) EXPECT_FALSE(press(in, e));
  EXPECT_FALSE(press_at(in, SLIDER, 0));
  EXPECT_FALSE(press_at(in, SLIDER, -1));
  EXPECT_TRUE(press(in, OK));
  EXPECT_EQ(result, 7);
}

TEST_F(NumberInput, HeldButtonCountsOnceAFrameUpToTheBound) {
  int16_t result = -9;
  auto in = [&] { result = def_suji_input(10, 100, 90, 100, 0, ""); };
  EXPECT_FALSE(frame(in));
  int x, y;
  centre(window_base + RUN_UP, x, y);
  mouse(x, y, 0);
  // The frame with the button up comes first so that the next frame sees a new press; the value
  // then rises by one each held frame, 90 + 4 = 94.
  EXPECT_FALSE(frame(in));
  mouse(x, y, 1);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(frame(in));  // four frames held: 94
  mouse(x, y, 0);
  EXPECT_FALSE(frame(in));
  EXPECT_TRUE(press(in, OK));
  EXPECT_EQ(result, 94);

  auto down = [&] { result = def_suji_input(10, 100, 5, 100, 2, ""); };
  EXPECT_FALSE(frame(down));
  centre(window_base + RUN_DOWN, x, y);
  mouse(x, y, 0);
  EXPECT_FALSE(frame(down));
  mouse(x, y, 1);
  // Starting at 5 with a minimum of 2, twenty held frames stop at 2.
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(frame(down));  // stops at the minimum
  mouse(x, y, 0);
  EXPECT_FALSE(frame(down));
  EXPECT_TRUE(press(down, OK));
  EXPECT_EQ(result, 2);
}

TEST_F(NumberInput, SliderEndsGiveOneOrTheMinimumAndTheMaximum) {
  struct Case {
    uint16_t max, min;
    int dx;  // from the slider's left edge (>= 0) or right edge (< 0)
    uint16_t want;
  };
  // The value passed equals the minimum. The left edge gives 1 when the minimum is 0 and the
  // minimum otherwise, the right edge gives the maximum, and 39 pixels in with a maximum of 100
  // gives 51.
  const Case cases[] = {
      {100, 0, 0, 1},        {100, 5, 0, 5},      {100, 0, -1, 100},
      {100, 0, 39, 51},      {1000, 0, -1, 1000},  // no 16-bit overflow on the way
      {60000, 0, -1, 60000},
  };
  for (const Case& c : cases) {
    int16_t result = -9;
    auto in = [&] { result = def_suji_input(10, 100, c.min, c.max, c.min, ""); };
    EXPECT_FALSE(frame(in));
    EXPECT_FALSE(press_at(in, SLIDER, c.dx));
    EXPECT_TRUE(press(in, OK));
    EXPECT_EQ(static_cast<uint16_t>(result), c.want) << c.max << " " << c.dx;
  }
}

TEST_F(NumberInput, DraggingTheSliderFollowsTheMouse) {
  int16_t result = -9;
  auto in = [&] { result = def_suji_input(10, 100, 0, 78, 0, ""); };
  EXPECT_FALSE(frame(in));
  const window_rect_rec& s = window_table[window_base + SLIDER];
  int x1 = s.x1 - RECT_NO_HILITE, y = (s.y1 + s.y2) / 2;
  mouse(x1 + 10, y, 0);
  EXPECT_FALSE(frame(in));
  mouse(x1 + 10, y, 1);
  EXPECT_FALSE(frame(in));
  mouse(x1 + 20, y, 1);
  EXPECT_FALSE(frame(in));
  // The value follows each held position, x 500 is taken as the slider's end, and the last held
  // position, 30 pixels in, decides the result 31.
  mouse(x1 + 500, y, 1);  // beyond the slider: its end
  EXPECT_FALSE(frame(in));
  mouse(x1 + 30, y, 1);
  EXPECT_FALSE(frame(in));
  mouse(x1 + 30, y, 0);
  EXPECT_FALSE(frame(in));
  EXPECT_TRUE(press(in, OK));
  EXPECT_EQ(result, 31);
}

TEST_F(NumberInput, WindowIsKeptOnTheScreenAndARightClickCancels) {
  page_pattern();
  int16_t result = -9;
  auto in = [&] { result = def_suji_input(75, 350, 1, 9, 0, "t"); };
  EXPECT_FALSE(frame(in));
  // Opened at (75, 350), the window is moved to column 68 and to y 304, and its saved area reaches
  // 400.
  EXPECT_EQ(save_under_screen[0].left, 68 * 8);
  EXPECT_EQ(save_under_screen[0].top, 304);
  EXPECT_EQ(save_under_screen[0].bottom, 400);
  // A right click ends with -1, restores the page and closes the window level.
  EXPECT_TRUE(click(in, 10, 10, 2));
  EXPECT_EQ(result, -1);
  EXPECT_TRUE(pattern_kept(0, 0, 640, 400));
  EXPECT_EQ(window_base, 0);
}

using TimeInput = NumberInput;
// Entry offsets of the time window from window_base.
enum { T_SLIDER = 0, T_BOX, T_BACK, T_ON, T_TIME };

TEST_F(TimeInput, ConfirmedUnchangedGivesTheHalfDayResult) {
  struct Case {
    int time;
    int16_t want;
  };
  // The existing comment on 300 gives 12 steps to the hour, so 72 is 6:00. Values below 72 come
  // back 288 later, e.g. 71 gives 359, while 576 gives 288 and -5 gives 283.
  const Case cases[] = {
      {72, 72},   {215, 215}, {216, 216}, {287, 287},
      {0, 288},   {71, 359},  {288, 288}, {300, 300},  // 300 is 12 past 288: 01:00 after midnight
      {576, 288}, {-5, 283},
  };
  for (const Case& c : cases) {
    int16_t result = -9;
    auto in = [&] { result = time_input(20, 100, c.time); };
    EXPECT_FALSE(frame(in)) << c.time;
    EXPECT_TRUE(press(in, T_TIME)) << c.time;
    EXPECT_EQ(result, c.want) << c.time;
    EXPECT_EQ(save_under_depth, 0);
  }
}

TEST_F(TimeInput, ATimeThatCannotBePlacedEndsAtOnce) {
  int16_t result = -9;
  // -100 ends on the first frame with -1, and nothing stays saved.
  EXPECT_TRUE(frame([&] { result = time_input(20, 100, -100); }));
  EXPECT_EQ(result, -1);
  EXPECT_EQ(save_under_depth, 0);
}

TEST_F(TimeInput, StepsStayInsideTheHalfDay) {
  int16_t result = -9;
  auto first = [&] { result = time_input(20, 100, 72); };
  EXPECT_FALSE(frame(first));
  // Back at 72 and On at 215 leave the value where it is; from 216, on, on, back gives 217.
  EXPECT_FALSE(press(first, T_BACK));
  EXPECT_TRUE(press(first, T_TIME));
  EXPECT_EQ(result, 72);

  auto last = [&] { result = time_input(20, 100, 215); };
  EXPECT_FALSE(frame(last));
  EXPECT_FALSE(press(last, T_ON));
  EXPECT_TRUE(press(last, T_TIME));
  EXPECT_EQ(result, 215);

  auto mid = [&] { result = time_input(20, 100, 216); };
  EXPECT_FALSE(frame(mid));
  EXPECT_FALSE(press(mid, T_ON));
  EXPECT_FALSE(press(mid, T_ON));
  EXPECT_FALSE(press(mid, T_BACK));
  EXPECT_TRUE(press(mid, T_TIME));
  EXPECT_EQ(result, 217);
}

TEST_F(TimeInput, SliderGivesOneStepAPixel) {
  struct Case {
    int dx;
    int16_t want;
  };
  // Each pixel is one step from 72, e.g. dx 12 gives 84. Both dx 143 and the right end give 215.
  const Case cases[] = {{0, 72}, {12, 84}, {-1, 215}, {143, 215}, {60, 132}};
  for (const Case& c : cases) {
    int16_t result = -9;
    auto in = [&] { result = time_input(20, 100, 100); };
    EXPECT_FALSE(frame(in));
    EXPECT_FALSE(press_at(in, T_SLIDER, c.dx)) << c.dx;
    EXPECT_TRUE(press(in, T_TIME)) << c.dx;
    EXPECT_EQ(result, c.want) << c.dx;
  }
  int16_t result = -9;
  auto in = [&] { result = time_input(20, 100, 100); };
  EXPECT_FALSE(frame(in));
  EXPECT_TRUE(click(in, 5, 5, 2));
  EXPECT_EQ(result, -1);
}

TEST(TimeReadOut, AmAndPmByTheHour) {
  struct Case {
    int hour, minute;
    const char* text;
  };
  // Hours 12 to 23 are PM less 12 and from 24 on AM less 24; a one-digit hour is padded with a
  // space.
  const Case cases[] = {
      {6, 0, "AM 6:00"},   {11, 55, "AM11:55"}, {12, 0, "PM 0:00"},  {18, 5, "PM 6:05"},
      {23, 55, "PM11:55"}, {24, 0, "AM 0:00"},  {29, 55, "AM 5:55"},  // after midnight: AM again
  };
  for (const Case& c : cases) {
    char out[8];
    time_ampm_format(out, c.hour, c.minute);
    EXPECT_STREQ(out, c.text) << c.hour << ":" << c.minute;
  }
}

TEST_F(TimeInput, SliderFillAndTicks) {
  window_rect_set(0, 100 + RECT_NO_HILITE, 10, 200, 20);
  // Over x 100..200, 50 of 100 ends the fill at 150: colour 14 up to and including x 150 and
  // colour 0 beyond it.
  slider_draw(50, 100, 0);
  EXPECT_EQ(slider_end_x, 150);
  EXPECT_EQ(page(100, 15), colour(14));
  EXPECT_EQ(page(150, 15), colour(14));
  EXPECT_EQ(page(151, 15), colour(0));
  EXPECT_EQ(page(200, 20), colour(0));
  slider_draw(60000, 60000, 0);  // counted without 16-bit overflow
  EXPECT_EQ(slider_end_x, 200);
  slider_draw(0, 10, 0);
  EXPECT_EQ(slider_end_x, 100);
  page_pattern();
  slider_draw(5, 0, 0);  // no maximum: nothing
  EXPECT_TRUE(pattern_kept(90, 5, 210, 25));

  // The hour ticks inside the fill are dark, the others white.
  int16_t result = -9;
  // 102 - 72 gives 30 pixels of fill from x0 = 20 × 8 + 8 = 168. Ticks are 12 pixels apart, so +24
  // lies inside the fill and +36 outside it, and the 12:00 tick at +72 reaches up to r + 11.
  auto in = [&] { result = time_input(20, 100, 72 + 30); };  // 30 px of fill
  EXPECT_FALSE(frame(in));
  int x0 = 20 * 8 + 8, r = 107;
  EXPECT_EQ(page(x0 + 2 + 24, r + 16), colour(0));
  EXPECT_EQ(page(x0 + 2 + 36, r + 16), colour(15));
  EXPECT_EQ(page(x0 + 2 + 72, r + 11), colour(15));  // the long tick of 12:00 above the bar
  EXPECT_EQ(page(x0 + 2 + 36, r + 11), colour(0));
  EXPECT_TRUE(click(in, 5, 5, 2));
}

}  // namespace
