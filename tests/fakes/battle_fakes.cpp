// The battle views and the event report that the world runs once an engagement is decided:
// each ends at once. They only replay decided records, so the world comes out the same.
#include "fakes.h"
#include "world/world_seam.h"

namespace vk {

void report(int16_t, int16_t, int16_t, int16_t, int16_t) {
  fakes::step_routine_done(ID_report);
}

void speed_fight(const fight_side*, const fight_side*, const uint8_t*, const uint8_t*) {
  fakes::step_routine_done(ID_speed_fight);
}

void speed_bomb(int16_t, const fight_side*, const fight_side*, const uint8_t*, const uint8_t*) {
  fakes::step_routine_done(ID_speed_bomb);
}

void speed_attack(int16_t, const fight_side*, const fight_side*, const uint8_t*, const uint8_t*) {
  fakes::step_routine_done(ID_speed_attack);
}

void speed_town_fire(int16_t, int16_t, const fight_side*, const uint8_t*) {
  fakes::step_routine_done(ID_speed_town_fire);
}

void speed_base_fire(int16_t, int16_t, const fight_side*, const fight_side*, const uint8_t*) {
  fakes::step_routine_done(ID_speed_base_fire);
}

void speed_miss_fire(int16_t, int16_t, const fight_side*, const fight_side*, const uint8_t*) {
  fakes::step_routine_done(ID_speed_miss_fire);
}

void real_fight(int16_t, const fight_side*, const fight_side*, const uint8_t*, const uint8_t*,
                int16_t) {
  fakes::step_routine_done(ID_real_fight);
}

void real_bomb(const fight_side*, const fight_side*, const uint8_t*, const uint8_t*) {
  fakes::step_routine_done(ID_real_bomb);
}

void real_attack(int16_t, const fight_side*, const fight_side*, const uint8_t*, const uint8_t*) {
  fakes::step_routine_done(ID_real_attack);
}

void real_miss_fire(int16_t, int16_t, int16_t, const fight_side*, const fight_side*,
                    const uint8_t*) {
  fakes::step_routine_done(ID_real_miss_fire);
}

}  // namespace vk
