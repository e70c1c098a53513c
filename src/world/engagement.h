// The course every engagement takes: it is decided whole first, then the event report is shown
// when the player's side takes part, some engagements decide a little more once the report is
// read, then the battle view the options choose replays the copies, and last the results are
// written back. Each engagement gives its own parts; the course is written once here.
#pragma once
#include <cstdint>

#include "world/options.h"

namespace vk {

// Where an engagement's step routine stands; it is set to decide on the routine's first frame.
enum class engage_stage : uint8_t { decide, report, settle, real_view, quick_view, results };

enum class engage_result : uint8_t {
  running,  // a child is showing: return, and call again on the next step
  results,  // the outcome is final: write the results back, then end the routine
  dropped,  // the engagement did not take place: end the routine
};

// The option bits that choose an engagement's view: shown at all, only when the player's side
// takes part, the real-time view rather than the quick window.
struct engage_views {
  uint8_t on, autom, real;
};
inline constexpr engage_views FIGHT_VIEWS{FIGHT_VIEW_ON, FIGHT_VIEW_AUTO, FIGHT_VIEW_REAL};
inline constexpr engage_views BOMB_VIEWS{BOMB_VIEW_ON, BOMB_VIEW_AUTO, BOMB_VIEW_REAL};
inline constexpr engage_views AA_VIEWS{AA_VIEW_ON, 0, 0};

struct engagement_parts {
  bool (*decide)();     // the whole outcome; false when there is no engagement
  void (*report)();     // the event report (a step routine); null when none is shown
  bool (*settle)();     // what is decided after the report; null when nothing is
  void (*real_view)();  // the views (step routines); null when there is no real-time view
  void (*quick_view)();
  const int8_t* side_a;  // the two parties' sides, read once decided
  const int8_t* side_b;
  const engage_views* views;  // read once decided
};

// Runs the engagement from `stage` on; stage is kept between the steps.
engage_result engagement_run(engage_stage& stage, const engagement_parts& parts);

}  // namespace vk
