// The status panel: how the map title is split, the score figures, the date arithmetic, and the
// clock and date as drawn on the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "mapview/panel.h"
#include "nav_fixture.h"
#include "toolkit/emblem.h"
#include "world/world.h"

namespace {

struct title_case {
  const char* title;
  int lines;
  const char* line1;
  const char* line2;
};

TEST(PanelTitle, LongTitlesSplitAtTheirFirstSpace) {
  const title_case cases[] = {
      {"Short map", 1, "Short map", ""},
      {"ab cdefghijklm", 1, "ab cdefghijklm", ""},  // 14 bytes fit one line
      {"The Battle of Britain", 2, "The", "Battle of Britain"},
      // 20 bytes with a full-width space after 10.
      {"あいうえお　かきくけ", 2, "あいうえお", "かきくけ"},
      // 20 bytes without a space: the first 16 bytes on the first line.
      {"あいうえおかきくけこ", 1, "あいうえおかきく", ""},
      // The second byte of a character followed by '@' is not a full-width space.
      {"\x88\x81@@@@@@@@@@@@@@@@", 1, "\x88\x81@@@@@@@@@@@@@@", ""},
      // A half-width space inside a run of full-width characters.
      {"あいうえおかき くけ", 2, "あいうえおかき", "くけ"},
  };
  for (const title_case& c : cases) {
    char field[32] = {};
    std::memcpy(field, c.title, std::min(std::strlen(c.title), sizeof(field)));
    char l1[33], l2[33];
    EXPECT_EQ(vk::panel_title_split(field, l1, l2), c.lines) << c.title;
    EXPECT_STREQ(l1, c.line1) << c.title;
    EXPECT_STREQ(l2, c.line2) << c.title;
  }
}

TEST(PanelTitle, AFullFieldWithoutTerminatorIsReadAsItsThirtyTwoBytes) {
  char field[32];
  std::memset(field, 'A', sizeof(field));
  char l1[33], l2[33];
  EXPECT_EQ(vk::panel_title_split(field, l1, l2), 1);
  EXPECT_EQ(std::string(l1), std::string(16, 'A'));
  field[20] = ' ';
  EXPECT_EQ(vk::panel_title_split(field, l1, l2), 2);
  EXPECT_EQ(std::string(l1), std::string(20, 'A'));
  EXPECT_EQ(std::string(l2), std::string(11, 'A'));
}

TEST(PanelScores, AValueAtStartOfZeroReadsAsAHundredPercent) {
  vk::world_tables_clear();
  vk::side_rec& s = vk::side_table[1];
  s.nation = 3;
  s.town_value = 30;
  s.town_value_start = 0;
  int points = 0, percent = 0;
  EXPECT_FALSE(vk::panel_score_values(2, &points, &percent));
  EXPECT_EQ(points, 300);
  EXPECT_EQ(percent, 100);
  s.town_value_start = 40;
  EXPECT_TRUE(vk::panel_score_values(2, &points, &percent));
  EXPECT_EQ(points, 300);
  EXPECT_EQ(percent, 75);
  s.town_value = 0;
  EXPECT_TRUE(vk::panel_score_values(2, &points, &percent));
  EXPECT_EQ(percent, 0);
  vk::world_tables_clear();
}

struct date_case {
  int year, month, day, n;
  int want_year, want_month, want_day;
};

TEST(DateAddDays, MonthsAndYearsRollOverWithoutLeapDays) {
  const date_case cases[] = {
      {41, 12, 28, 5, 1942, 1, 2},    {40, 8, 10, 0, 1940, 8, 10},  {40, 1, 31, 28, 1940, 2, 28},
      {40, 1, 31, 29, 1940, 3, 1},    {44, 2, 28, 1, 1944, 3, 1},   {40, 1, 1, 365, 1941, 1, 1},
      {43, 11, 30, 31, 1943, 12, 31}, {43, 11, 30, 32, 1944, 1, 1}, {60, 6, 15, 400, 1961, 7, 20},
  };
  for (const date_case& c : cases) {
    vk::map_hdr.start_year = static_cast<uint8_t>(c.year);
    vk::map_hdr.start_month = static_cast<uint8_t>(c.month);
    vk::map_hdr.start_day = static_cast<uint8_t>(c.day);
    vk::date_rec d{};
    vk::date_add_days(&d, c.n);
    EXPECT_EQ(d.year, c.want_year) << c.month << "/" << c.day << " + " << c.n;
    EXPECT_EQ(d.month, c.want_month) << c.month << "/" << c.day << " + " << c.n;
    EXPECT_EQ(d.day, c.want_day) << c.month << "/" << c.day << " + " << c.n;
  }
  // A damaged month byte still gives a date.
  vk::map_hdr.start_month = 0;
  vk::map_hdr.start_day = 40;
  vk::date_rec d{};
  vk::date_add_days(&d, 0);
  EXPECT_EQ(d.month, 2);
  EXPECT_EQ(d.day, 9);
  std::memset(&vk::map_hdr, 0, sizeof(vk::map_hdr));
}

TEST(ClockHands, EachQuarterIsTheOneBeforeTurnedClockwise) {
  const auto& h = vk::clock_hands;
  auto at = [](const int8_t(&e)[2]) { return std::vector<int>{e[0], e[1]}; };
  EXPECT_EQ(at(h.minute[0]), (std::vector<int>{0, -22}));
  EXPECT_EQ(at(h.minute[15]), (std::vector<int>{22, 0}));
  EXPECT_EQ(at(h.minute[30]), (std::vector<int>{0, 22}));
  EXPECT_EQ(at(h.minute[45]), (std::vector<int>{-22, 0}));
  EXPECT_EQ(at(h.minute[59]), (std::vector<int>{-2, -22}));
  EXPECT_EQ(at(h.hour[0]), (std::vector<int>{0, -15}));
  EXPECT_EQ(at(h.hour[18]), (std::vector<int>{15, 0}));
  EXPECT_EQ(at(h.hour[24]), (std::vector<int>{13, 8}));
  EXPECT_EQ(at(h.hour[25]), (std::vector<int>{12, 9}));
  EXPECT_EQ(at(h.hour[36]), (std::vector<int>{0, 15}));
  EXPECT_EQ(at(h.hour[54]), (std::vector<int>{-15, 0}));
  EXPECT_EQ(at(h.hour[71]), (std::vector<int>{-2, -15}));
}

class PanelDraw : public navtest::NavTest {
 protected:
  static uint32_t px(int x, int y) { return vk::draw_target->row(y)[x]; }
  static std::vector<uint32_t> area(int x1, int y1, int x2, int y2) {
    std::vector<uint32_t> v;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) v.push_back(px(x, y));
    return v;
  }
};

TEST_F(PanelDraw, AtNoonTheHandsPointUpAndTheDateReadsPm) {
  vk::map_hdr.hour = 12;
  vk::map_hdr.minute = 0;
  vk::panel_clock_draw();
  // Both hands point straight up; the hour hand is drawn over the minute hand.
  EXPECT_EQ(px(38, 345), vk::BASE_COLOR_VALUES[15]);
  EXPECT_EQ(px(38, 352), vk::BASE_COLOR_VALUES[14]);
  EXPECT_NE(px(39, 345), vk::BASE_COLOR_VALUES[15]);

  vk::map_hdr.hour = 3;
  vk::map_hdr.minute = 30;  // minute hand down, hour hand between 3 and 4
  vk::panel_clock_draw();
  EXPECT_EQ(px(38, 380), vk::BASE_COLOR_VALUES[15]);
  EXPECT_NE(px(38, 345), vk::BASE_COLOR_VALUES[15]) << "the face is drawn again first";

  vk::map_hdr.hour = 11;
  vk::panel_date_draw();
  const auto am = area(73, 386, 88, 393);
  vk::map_hdr.hour = 12;
  vk::panel_date_draw();
  const auto pm = area(73, 386, 88, 393);
  EXPECT_NE(am, pm);
  vk::map_hdr.hour = 23;
  vk::panel_date_draw();
  EXPECT_EQ(area(73, 386, 88, 393), pm);
  vk::map_hdr.hour = 0;
  vk::panel_date_draw();
  EXPECT_EQ(area(73, 386, 88, 393), am);
}

// Each minute the clock is drawn with the old time and then the new; the first drawing may leave
// out the face, which the second lays again whole, over any page under it.
TEST_F(PanelDraw, AMinuteStepNeedsOnlyTheOldHandsUnderTheNewClock) {
  const int times[][4] = {
      {12, 0, 12, 1}, {3, 29, 3, 30}, {5, 59, 6, 0}, {23, 59, 0, 0}, {9, 9, 9, 10}};
  const auto junk = [] {
    for (int y = 300; y < 400; ++y)
      for (int x = 0; x < 160; ++x)
        vk::draw_target->row(y)[x] = vk::BASE_COLOR_VALUES[(x * 7 + y * 3) % 16];
  };
  // The panel after the old time's drawing (first) and the new time's whole clock.
  const auto step = [&junk](const int* t, void (*first)()) {
    junk();
    vk::map_hdr.hour = static_cast<uint8_t>(t[0]);
    vk::map_hdr.minute = static_cast<uint8_t>(t[1]);
    first();
    vk::map_hdr.hour = static_cast<uint8_t>(t[2]);
    vk::map_hdr.minute = static_cast<uint8_t>(t[3]);
    vk::panel_clock_draw();
    return area(0, 300, 159, 399);
  };
  for (const auto& t : times)
    EXPECT_EQ(step(t, vk::panel_clock_hands_draw), step(t, vk::panel_clock_draw))
        << t[0] << ":" << t[1];

  // Nor even the hands, where the face is opaque all around them; a face with holes, or one
  // that does not reach round them, still needs them.
  vk::sprite_info_rec& face = vk::spriteInfo[1];
  ASSERT_TRUE(face.opaque && face.surface) << "the kit's face is an opaque picture";
  const vk::sprite_info_rec kit = face;
  vk::Surface* sheet = face.surface;
  const vk::Surface sheet_kept = *sheet;
  // The dark of the dial under the hands, as the key of its sheet, makes holes where they go.
  const uint32_t dial = sheet->row(face.top + 363 - 329 + 8)[face.left + 38 - 8 + 3];
  const auto keyed = [&] {
    face.opaque = 0;
    sheet->key = dial;
    sheet->has_key = true;
  };
  const auto narrow = [&] { face.width = 40, face.right = face.left + 40; };
  const auto lost = [&] { sheet->lost = true; };
  const auto on_page = [&] { face.surface = vk::draw_target; };
  const struct {
    const char* name;
    std::function<void()> make;
    bool shows_old_hands;  // some time's old hands stay in sight
  } faces[] = {
      {"the kit's", [] {}, false}, {"keyed", keyed, true},          {"narrow", narrow, true},
      {"lost", lost, true},        {"on the page", on_page, false},
  };
  for (const auto& f : faces) {
    f.make();
    bool shown = false;
    for (const auto& t : times) {
      const auto whole = step(t, vk::panel_clock_draw);
      EXPECT_EQ(step(t, vk::panel_clock_old_hands_draw), whole) << f.name << " " << t[0];
      shown = shown || step(t, [] {}) != whole;
    }
    if (f.shows_old_hands) {
      EXPECT_TRUE(shown) << f.name << ": no old hands in sight";
    }
    face = kit;
    *sheet = sheet_kept;
  }
}

TEST_F(PanelDraw, StatusPanelDrawsWithSidesAbsentOrDefeated) {
  vk::side_table[0].nation = 1;
  vk::side_table[2].nation = 5;
  vk::side_table[2].defeated = 3;
  vk::side_table[2].town_value_start = 10;
  std::memcpy(vk::map_hdr.title, "01234567890123456789012345678901", 32);  // no terminator
  vk::map_hdr.weather = 7;
  vk::status_panel_draw();
  vk::panel_scores_draw();
  // The score row of each side (y 229, 24 apart, from column 5): a side in play is written in
  // white, a defeated one in red, and an absent side's row keeps only the panel's own picture.
  auto count = [](const std::vector<uint32_t>& v, int colour) {
    return std::count(v.begin(), v.end(), vk::BASE_COLOR_VALUES[colour]);
  };
  const auto row = [](int side) {
    return area(40, 229 + 24 * (side - 1), 119, 244 + 24 * (side - 1));
  };
  EXPECT_GT(count(row(1), 15), 0);
  EXPECT_EQ(count(row(1), 10), 0);
  EXPECT_GT(count(row(3), 10), 0);
  EXPECT_EQ(count(row(3), 15), 0);
  vk::sprite_col_put(0, vk::PANEL_TOP, 2);  // the bare panel, for the rows no side writes on
  const auto bare2 = row(2), bare4 = row(4);
  vk::status_panel_draw();
  EXPECT_EQ(row(2), bare2);
  EXPECT_EQ(row(4), bare4);
}

}  // namespace
