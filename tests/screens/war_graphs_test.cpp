// The war-situation graphs over history rows set by hand: the scale maxima, the points and
// segments of each side, the figures at the default span, and the damage map's figures, colours
// and titles.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprite.h"
#include "engine/step.h"
#include "screens/war_graphs.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "war_screens_fixture.h"
#include "world/world.h"

namespace {

using wartest::WarTest;

// The two sides share one day-0 history row, and day_count is 0, so that row is the only history.
// Side 1 also owns a city at strength 130 and holds today's fuel and kills, which the graphs show
// as today's values.
class WarGraphs : public WarTest {
 protected:
  void SetUp() override {
    WarTest::SetUp();
    vk::night_flag = 0;
    vk::map_hdr.day_count = 0;
    for (int k = 0; k < 2; ++k) {
      vk::side_table[k].nation = static_cast<uint8_t>(k + 1);
      vk::war_history[0][k] =
          vk::history_rec{2, 3, 200, 40, 6};  // lost, kills, buildings, fuel, reserve
    }
    vk::town_rec& t = vk::town_table[0];
    t.code = 32 + vk::TOWN_CITY, t.owner = 1, t.x = 20, t.y = 20, t.strength = 130;
    vk::side_table[0].fuel = 90;  // 9 after the tenth
    vk::side_table[0].kills = 4;
  }
  // The first frame of war_situation draws the graphs and must not end the screen.
  static void open() {
    EXPECT_FALSE(frame([] { vk::war_situation(); }));
  }
};

TEST_F(WarGraphs, ScalesStartAtTenAndFollowHistoryAndToday) {
  open();
  // Each scale takes the largest of 10, the history rows and today's values. Buildings keep 200
  // over today's 130, fuel keeps 40 over today's 9, and kills of 3 and 4 stay at the floor of 10.
  EXPECT_EQ(vk::war_max[0], 200) << "day 0's building value";
  EXPECT_EQ(vk::war_max[1], 10) << "kills never above 10";
  EXPECT_EQ(vk::war_max[2], 10);
  EXPECT_EQ(vk::war_max[3], 10);
  EXPECT_EQ(vk::war_max[4], 40);
  EXPECT_EQ(vk::war_present_value(0, 0), 130);
  EXPECT_EQ(vk::war_present_value(4, 0), 9);
  EXPECT_EQ(vk::war_days_shown, 7) << "the first day spans max(0, 5) + 2 days";
  EXPECT_EQ(vk::war_days_total, 7);
  EXPECT_EQ(vk::war_first_day, 0);
  // Today raises a scale too.
  vk::side_table[0].kills = 25;
  // After step_reset, the second open is a fresh first frame that reads kills of 25.
  vk::step_reset();
  open();
  // Today's 25 exceeds both the floor and the history's 3, so it becomes the scale.
  EXPECT_EQ(vk::war_max[1], 25);
}

TEST_F(WarGraphs, DayZeroPointThenTodayDottedAndNothingAfter) {
  // Side 2 is defeated, so it gets no point for today and its figure reads 0.
  vk::side_table[1].defeated = 1;
  open();
  // Building graph: baseline 110; day 0 at x 168, height 200 * 65 / 200; today at x 244,
  // 130 * 65 / 200 = 42.
  const int yb = 110;
  const int c1 = vk::side_colour[1], c2 = vk::side_colour[2];
  // The sampled box from x 200 to 212 lies between day 0 at x 168 and today at x 244, on the
  // dotted segment.
  EXPECT_GT(count(200, yb - 65, 212, yb, c1), 0) << "side 1's dotted segment to today";
  EXPECT_EQ(count(250, yb - 66, 630, yb, c1), 0) << "nothing after today";
  EXPECT_EQ(count(170, yb - 66, 630, yb, c2), 0) << "a defeated side has no point for today";
  // The figures: today's value, "/", day 0's.
  EXPECT_EQ(text_at(21 + 6, yb - 22), "/");
  EXPECT_EQ(text_at(21 + 7, yb - 22), "200");
  EXPECT_EQ(text_at(40, yb - 65), "建物規模値");
  // A defeated side shows 0 today.
  EXPECT_EQ(text_at(35, yb - 22), "     0");
}

TEST_F(WarGraphs, RightClickClosesTheGraphs) {
  open();
  const int16_t base = vk::window_base;
  bool ended = false;
  // Frames 1, 5, 9 and so on carry a right click (button 2), and the others carry none. The screen
  // gets up to 20 frames to close.
  for (int i = 0; i < 20 && !ended; ++i)
    ended = frame([] { vk::war_situation(); }, i % 4 == 1 ? 2 : 0);
  EXPECT_TRUE(ended);
  // Closing releases the graph windows, so window_base drops below its value while the screen was
  // open.
  EXPECT_LT(vk::window_base, base);
}

// The city starts at full strength, so only the damage bytes put marks on the half-day pages.
class DamageMap : public WarTest {
 protected:
  void SetUp() override {
    WarTest::SetUp();
    vk::night_flag = 0;
    vk::town_rec& t = vk::town_table[0];
    t.code = 32 + 8 + vk::TOWN_CITY;  // side 2's city
    t.owner = 2, t.x = 21, t.y = 11;
    t.strength = vk::town_strength_max[vk::TOWN_CITY];
  }
  static vk::town_rec& town() { return vk::town_table[0]; }
};

TEST_F(DamageMap, HalfDayFiguresInTheOwnersColour) {
  struct Case {
    uint8_t damage;
    const char* mark;
  } cases[] = {{45, "2"}, {19, "0"}, {200, "9"}, {255, "x"}};
  for (const Case& k : cases) {
    town().damage[1] = k.damage;
    vk::last_text8[0] = 0;
    vk::damage_page_draw(1);
    EXPECT_STREQ(vk::last_text8, k.mark) << int(k.damage);
    EXPECT_EQ(vk::last_text8_back, 10) << "side 2's colour";
    // The mark lies at x 8 * 21 + 128 + 4 = 300 and y 6 * 11 + 21 = 87, both taken from the town's
    // map cell.
    EXPECT_EQ(vk::last_text8_x, 8 * 21 + 128 + 4);
    EXPECT_EQ(vk::last_text8_y, 6 * 11 + 21);
  }
  vk::last_text8[0] = 0;
  vk::damage_page_draw(0);
  EXPECT_STREQ(vk::last_text8, "") << "no damage on this half-day";
}

TEST_F(DamageMap, TotalPageShowsWhatIsMissing) {
  const int full = vk::town_strength_max[vk::TOWN_CITY];
  struct Case {
    int strength;
    const char* mark;
  } cases[] = {{full - 39, "1"}, {full - 180, "9"}, {0, "x"}, {full, ""}};
  for (const Case& k : cases) {
    // If the full strength is under 180, the full - 180 case would be negative, so it is skipped.
    if (k.strength < 0) continue;
    town().strength = static_cast<uint8_t>(k.strength);
    vk::last_text8[0] = 0;
    vk::damage_total_page_draw();
    EXPECT_STREQ(vk::last_text8, k.mark) << k.strength;
  }
}

TEST_F(DamageMap, TitlesByDayAndByNight) {
  struct Case {
    int night, page;
    const char* title;
  } cases[] = {{0, 0, "昼 の 被害地図"},        {0, 1, "昨日の 夜 の 被害地図"},
               {0, 2, "昨日の 昼 の 被害地図"}, {1, 0, "夜 の 被害地図"},
               {1, 1, "昼 の 被害地図"},        {1, 2, "昨日の 夜 の 被害地図"}};
  // The cases pair each page with a half-day. By day, page 0 is today's day, and pages 1 and 2 are
  // yesterday's night and day. By night, page 0 is tonight, page 1 is today's day and page 2 is
  // yesterday's night.
  for (const Case& k : cases) {
    vk::night_flag = k.night;
    vk::text_log_reset();
    vk::text_log_on = 1;
    vk::damage_page_draw(k.page);
    EXPECT_EQ(text_at(30, 38), k.title) << k.night << " " << k.page;
  }
}

TEST_F(DamageMap, ClicksLeadThroughTheFourPagesAndARightClickEndsAtOnce) {
  // Clicking through with up to 60 frames must end the map.
  EXPECT_EQ(run_clicking([] { vk::damage_map(); }, 60) > 0, true);
  vk::text_log_reset();
  vk::text_log_on = 1;
  vk::step_reset();
  EXPECT_FALSE(frame([] { vk::damage_map(); }));
  bool ended = false;
  // The right click on frame 1 ends the map before any click turns the page.
  for (int i = 0; i < 8 && !ended; ++i) ended = frame([] { vk::damage_map(); }, i % 4 == 1 ? 2 : 0);
  EXPECT_TRUE(ended);
  EXPECT_EQ(text_at(30, 38), "昼 の 被害地図") << "only the first page was shown";
}

}  // namespace
