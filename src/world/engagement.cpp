#include "world/engagement.h"

#include "engine/step.h"
#include "world/fight_rules.h"
#include "world/options.h"

namespace vk {

namespace {

// Runs a step routine as the current child: true once it has ended itself.
bool child_done(void (*routine)()) {
  step_push();
  routine();
  return step_pop() != 0;
}

// An engagement without a real-time view shows its quick window only when the player's side
// takes part; the others follow the view options.
engage_stage view_stage(const engagement_parts& p) {
  const int a = *p.side_a, b = *p.side_b;
  if (p.real_view == nullptr) {
    const bool shown = (opt_block.battle_view & p.views->on) && player_involved(a, b);
    return shown ? engage_stage::quick_view : engage_stage::results;
  }
  switch (view_choice(p.views->on, p.views->autom, p.views->real, a, b)) {
    case 1: return engage_stage::real_view;
    case 2: return engage_stage::quick_view;
    default: return engage_stage::results;
  }
}

}  // namespace

engage_result engagement_run(engage_stage& stage, const engagement_parts& p) {
  if (stage == engage_stage::decide) {
    if (!p.decide()) return engage_result::dropped;
    const bool told = p.report != nullptr && player_involved(*p.side_a, *p.side_b);
    stage = told ? engage_stage::report : engage_stage::settle;
  }
  if (stage == engage_stage::report) {
    if (!child_done(p.report)) return engage_result::running;
    stage = engage_stage::settle;
  }
  if (stage == engage_stage::settle) {
    if (p.settle != nullptr && !p.settle()) return engage_result::dropped;
    stage = view_stage(p);
  }
  if (stage == engage_stage::real_view) {
    if (!child_done(p.real_view)) return engage_result::running;
    stage = engage_stage::results;
  }
  if (stage == engage_stage::quick_view) {
    if (!child_done(p.quick_view)) return engage_result::running;
    stage = engage_stage::results;
  }
  return engage_result::results;
}

}  // namespace vk
