// The status panel of the main screen: date, clock, map title, weather and one score line per
// side; and the date arithmetic of the lists and graphs.
#include <algorithm>
#include <cstring>

#include "engine/gamelib.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "engine/surface.h"
#include "engine/text.h"
#include "mapview/panel.h"
#include "toolkit/emblem.h"
#include "toolkit/text_draw.h"
#include "world/town.h"
#include "world/world_seam.h"

namespace vk {

namespace {

constexpr int SCORE_Y = 229;
constexpr int SCORE_STEP = 24;
constexpr int TITLE_ONE_LINE = 14;  // bytes that fit the panel's width on one line
constexpr int TITLE_CUT = 16;
constexpr int CLOCK_X = 38;
constexpr int CLOCK_Y = 363;
// The face: sprite 1, put at column 1 of row 329.
constexpr int FACE_COL = 1, FACE_Y = 329;

constexpr clock_hand_tables hands_make() {
  constexpr int8_t minute_first[15][2] = {{0, -22},  {2, -22},  {4, -22},  {7, -21},  {9, -21},
                                          {11, -19}, {13, -18}, {15, -17}, {17, -15}, {18, -13},
                                          {19, -11}, {21, -9},  {21, -7},  {22, -4},  {22, -2}};
  constexpr int8_t hour_first[18][2] = {
      {0, -15},  {2, -15},  {3, -15}, {4, -15}, {5, -14}, {6, -14}, {8, -13}, {9, -13}, {10, -12},
      {11, -11}, {12, -10}, {12, -9}, {13, -7}, {14, -6}, {14, -5}, {15, -4}, {15, -3}, {15, -2}};
  // Each later entry is the one a quarter of the dial before it turned a quarter clockwise on
  // the screen: (dx, dy) -> (-dy, dx).
  clock_hand_tables t{};
  for (int i = 0; i < 60; ++i) {
    if (i < 15) {
      t.minute[i][0] = minute_first[i][0];
      t.minute[i][1] = minute_first[i][1];
    } else {
      t.minute[i][0] = static_cast<int8_t>(-t.minute[i - 15][1]);
      t.minute[i][1] = t.minute[i - 15][0];
    }
  }
  for (int i = 0; i < 72; ++i) {
    if (i < 18) {
      t.hour[i][0] = hour_first[i][0];
      t.hour[i][1] = hour_first[i][1];
    } else if (i == 25) {
      t.hour[i][0] = 12;  // the dial's own figure, a pixel short of the turned one
      t.hour[i][1] = 9;
    } else {
      t.hour[i][0] = static_cast<int8_t>(-t.hour[i - 18][1]);
      t.hour[i][1] = t.hour[i - 18][0];
    }
  }
  return t;
}

void weather_draw() {
  sprite_col_put(10, 202, PICTURE_WEATHER + map_hdr.weather);
}

// Length of the first character of s (1 or 2 bytes; 1 for a lone lead byte at the end).
int char_len(const char* s) {
  return sjis_lead_byte(static_cast<uint8_t>(s[0])) && s[1] != 0 ? 2 : 1;
}

}  // namespace

constexpr clock_hand_tables clock_hands = hands_make();

namespace {

// How far a hand reaches from the centre, across or down.
constexpr int hands_reach() {
  int reach = 0;
  auto take = [&reach](const int8_t(&hand)[2]) {
    for (int v : hand) reach = std::max(reach, v < 0 ? -v : v);
  };
  for (const auto& h : clock_hands.minute) take(h);
  for (const auto& h : clock_hands.hour) take(h);
  return reach;
}
constexpr int HANDS_REACH = hands_reach();
static_assert(HANDS_REACH == 22);

bool has_pixels(const Surface* s) {
  return s && !s->lost && surface_holds_pixels(*s);
}

// True when the face that panel_clock_draw lays writes every pixel a hand can reach: an opaque
// picture wholly on a sheet of its own, put unclipped around the hands on a page that is there.
bool face_covers_hands() {
  const sprite_info_rec& s = spriteInfo[SPRITE_CLOCK_FACE];
  const Surface* page = draw_target;
  const int x = 8 * FACE_COL, y = FACE_Y;
  return s.opaque && sprite_on_sheet(s) && has_pixels(s.surface) && has_pixels(page) &&
         page != s.surface && clip_free(x, y, s.width, s.height) && x + s.width <= page->width &&
         y + s.height <= page->height && x <= CLOCK_X - HANDS_REACH && y <= CLOCK_Y - HANDS_REACH &&
         x + s.width > CLOCK_X + HANDS_REACH && y + s.height > CLOCK_Y + HANDS_REACH;
}

}  // namespace

int panel_title_split(const char* title, char* line1, char* line2) {
  char t[TITLE_LINE_MAX + 1];
  std::memcpy(t, title, TITLE_LINE_MAX);
  t[TITLE_LINE_MAX] = 0;
  line1[0] = line2[0] = 0;
  const int len = static_cast<int>(std::strlen(t));
  if (len <= TITLE_ONE_LINE) {
    std::memcpy(line1, t, len + 1);
    return 1;
  }
  // Split at the first space, half-width or full-width, walking whole characters so that the
  // second byte of a character is never taken for one.
  for (int i = 0; i < len;) {
    const uint8_t c = static_cast<uint8_t>(t[i]);
    int space = 0;
    if (c == ' ') space = 1;
    if (c == 0x81 && static_cast<uint8_t>(t[i + 1]) == 0x40) space = 2;
    if (space) {
      std::memcpy(line1, t, i);
      line1[i] = 0;
      std::strcpy(line2, t + i + space);
      return 2;
    }
    i += char_len(t + i);
  }
  std::memcpy(line1, t, TITLE_CUT);
  line1[TITLE_CUT] = 0;
  return 1;
}

bool panel_score_values(int side, int* points, int* percent) {
  const side_rec& s = side_table[side - 1];
  *points = s.town_value * 10;
  if (s.town_value_start == 0) {
    *percent = 100;
    return false;
  }
  *percent = s.town_value * 100 / s.town_value_start;
  return true;
}

void panel_scores_draw() {
  for (int side = 1; side <= SIDE_COUNT; ++side) {
    const side_rec& s = side_table[side - 1];
    if (s.nation == 0) continue;
    const int y = SCORE_Y + SCORE_STEP * (side - 1);
    const int colour = s.defeated ? 10 : 15;
    int points = 0, percent = 0;
    if (panel_score_values(side, &points, &percent)) {
      template_draw(5, y, "00000･000", TEXT_FILL, colour, points, percent, 0, 0);
    } else {
      text_put(5, y, "00000･100%", 0, colour);
    }
  }
}

void panel_date_draw() {
  box_fill_xy(73, 386, 87, 392, 0);
  text8_print(73, 386, map_hdr.hour > 11 ? "PM" : "AM", 15);
  box_fill_xy(72, 337, 103, 351, 0);
  num_draw_right(9, 337, map_hdr.year + 1900, 4, 0, 15);
  box_fill_xy(80, 361, 95, 375, 0);
  num_draw_right(10, 361, map_hdr.month, 2, 0, 15);
  box_fill_xy(104, 361, 119, 375, 0);
  num_draw_right(13, 361, map_hdr.day, 2, 0, 15);
  weather_draw();
}

void panel_clock_draw() {
  sprite_col_put(FACE_COL, FACE_Y, PICTURE_CLOCK_FACE);
  panel_clock_hands_draw();
}

void panel_clock_old_hands_draw() {
  if (!face_covers_hands()) panel_clock_hands_draw();
}

void panel_clock_hands_draw() {
  const int minute = map_hdr.minute % 60;
  const int hour = (map_hdr.hour % 12) * 6 + minute / 10;
  line_draw(CLOCK_X, CLOCK_Y, CLOCK_X + clock_hands.minute[minute][0],
            CLOCK_Y + clock_hands.minute[minute][1], 15);
  line_draw(CLOCK_X, CLOCK_Y, CLOCK_X + clock_hands.hour[hour][0],
            CLOCK_Y + clock_hands.hour[hour][1], 14);
}

void status_panel_draw() {
  sprite_col_put(0, PANEL_TOP, PICTURE_SIDE_PANEL);
  panel_date_draw();
  panel_clock_draw();
  char line1[TITLE_LINE_MAX + 1], line2[TITLE_LINE_MAX + 1];
  if (panel_title_split(map_hdr.title, line1, line2) == 2) {
    text_put_centred(0, 153, line1, 16, 0, 15);
    text_put_centred(0, 171, line2, 16, 0, 15);
  } else {
    text_put_centred(0, 153, line1, 16, 0, 15);
  }
  weather_draw();
  for (int side = 1; side <= SIDE_COUNT; ++side) {
    const int nation = side_table[side - 1].nation;
    if (nation != 0) emblem_draw(1, SCORE_Y + SCORE_STEP * (side - 1), nation);
  }
  panel_scores_draw();
}

void date_add_days(date_rec* date, int n) {
  int year = map_hdr.start_year;
  int month = map_hdr.start_month;
  // A month byte out of range would never end the walk below.
  if (month < 1 || month > 12) month = 1;
  int day = map_hdr.start_day + n;
  while (day > month_length(month)) {
    day -= month_length(month);
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  date->year = static_cast<int16_t>(year + 1900);
  date->month = static_cast<int16_t>(month);
  date->day = static_cast<int16_t>(day);
}

}  // namespace vk
