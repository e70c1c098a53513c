// The real-time battle views come with the battle presentation; until then each ends at once.
// The engagement is already decided and applied when they run.
#include "engine/step.h"
#include "world/presentation.h"

namespace vk {

namespace {
void end_at_once(int id) {
  step_begin();
  step_enter(id);
  step_end();
}
}  // namespace

void real_fight(int16_t, const fight_side*, const fight_side*, const uint8_t*, const uint8_t*,
                int16_t) {
  end_at_once(ID_real_fight);
}
void real_bomb(const fight_side*, const fight_side*, const uint8_t*, const uint8_t*) {
  end_at_once(ID_real_bomb);
}
void real_attack(int16_t, const fight_side*, const fight_side*, const uint8_t*, const uint8_t*) {
  end_at_once(ID_real_attack);
}
void real_miss_fire(int16_t, int16_t, int16_t, const fight_side*, const fight_side*,
                    const uint8_t*) {
  end_at_once(ID_real_miss_fire);
}

}  // namespace vk
