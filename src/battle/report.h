// The event report pop-up: a small window beside the event's hex that says who did what to whom,
// waits for a click or the display time, and closes again.
#pragma once
#include <cstdint>

#include "world/world_seam.h"

namespace vk {

// Window size of a report in pixels.
constexpr int REPORT_W = 168;
constexpr int REPORT_H = 62;

// The name line of a report: the object's icon (or map tile) at col and its name three columns
// to the right, centred in 16 columns. kind: 0 point (index y * 64 + x), 1 troop, 2 base,
// 3 salvo, 4 building.
void report_name_line(int col, int y, int kind, int index);

// report (x, y, kind, index, type) itself and its types REPORT_* are declared with the world's
// calls.

}  // namespace vk
