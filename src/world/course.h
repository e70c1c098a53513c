// Course timing of the troop in scratch_troop: when it reaches a point of its planned course.
#pragma once

namespace vk {

// Route points: 0..7 outbound waypoints, 8..15 homeward, 19 the target, 20 the home airport.
constexpr int POINT_TARGET = 19;
constexpr int POINT_HOME = 20;

// Clock time in minutes since the day's midnight (not wrapped) at which scratch_troop reaches
// point n, or -1 for an empty or passed waypoint (or the target when there is none). *minutes
// gets the minutes since take-off and *hexes the hexes flown up to the last leg counted.
int course_time(int* minutes, int* hexes, int n);

}  // namespace vk
