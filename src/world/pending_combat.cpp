// The battle routines come with the combat rules; until then every engagement ends at once with
// nothing decided.
#include "engine/step.h"
#include "world/combat.h"

namespace vk {

namespace {

void ends_at_once(int id) {
  step_begin();
  step_enter(id);
  step_end();
}

}  // namespace

void fighting() {
  ends_at_once(ID_fighting);
}
void fight_to_missail() {
  ends_at_once(ID_fight_to_missail);
}
int bombing() {
  ends_at_once(ID_bombing);
  return -1;
}
int attacking() {
  ends_at_once(ID_attacking);
  return -1;
}
void town_fire(int16_t) {
  ends_at_once(ID_town_fire);
}
void base_fire(int16_t, int16_t) {
  ends_at_once(ID_base_fire);
}
void missail_attack(int16_t) {
  ends_at_once(ID_missail_attack);
}
void town_destroy(int16_t) {}
void base_destroy(int16_t) {}
void missail_destroy(int16_t) {}
int16_t troop_airport_find(int16_t) {
  return -1;
}

}  // namespace vk
