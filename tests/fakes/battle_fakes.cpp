// The battle views and the event report that the world runs once an engagement is decided:
// each ends at once. They only replay decided records, so the world comes out the same.
#include "fakes.h"
#include "world/world_seam.h"

namespace vk {

void report(int16_t, int16_t, int16_t, int16_t, int16_t) {
  fakes::step_routine_done(ID_report);
}

void battle_view_run(battle_view, const battle_view_args&) {
  fakes::step_routine_done(ID_battle_view);
}

}  // namespace vk
