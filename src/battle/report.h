// The event report pop-up: a small window beside the event's hex that says who did what to whom,
// waits for a click or the display time, and closes again.
#pragma once
#include <cstdint>

namespace vk {

// Report types; type & 7 is the bit of report_mask that shows it.
enum : int16_t {
  REPORT_FOUND = 0,
  REPORT_INTERCEPT = 1,
  REPORT_ABORT = 2,
  REPORT_BATTLE = 3,
  REPORT_CRASH = 4,
  REPORT_PROMOTION = 5,
  REPORT_LAUNCH = 6,
  REPORT_IDENTIFIED = 8,
  REPORT_FAILED = 10,
  REPORT_BOMBING = 11,
  REPORT_TAKE_OFF_LOST = 12,
  REPORT_MISSILE_HIT = 14,
};

// Window size of a report in pixels.
constexpr int REPORT_W = 168;
constexpr int REPORT_H = 62;

// The name line of a report: the object's icon (or map tile) at col and its name three columns
// to the right, centred in 16 columns. kind: 0 point (index y * 64 + x), 1 troop, 2 base,
// 3 salvo, 4 building.
void report_name_line(int col, int y, int kind, int index);

// report (x, y, kind, index, type) itself is declared with the world's calls.

}  // namespace vk
