// The sounds of the battle views: engines by the class of the troop, guns once per side and
// view, the missile launch, the bomb and the crash of a downed aircraft.
#include "battle/view_scene.h"
#include "engine/sound.h"
#include "flow/phases.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

namespace {

enum : int {
  SE_GEKITUI = 3,
  SE_PLANE2 = 4,
  SE_PLANE1 = 5,
  SE_PLANE1B = 6,
  SE_BOMB = 7,
  SE_JET1 = 9,
  SE_JET1B = 10,
  SE_JET2 = 11,
  SE_BALCAN = 13,
  SE_BALCAN2 = 14,
  SE_MISSILE = 15,
  SE_MGUN = 16,
  SE_MGUN2 = 17,
};
constexpr uint8_t FAST_FLAGS = PLANE_NIGHT | PLANE_JET | PLANE_HIGH_ALT;

// Once-per-view sounds already played.
bool gun_played[2], downed_played[2], bomb_played;

const troop_rec* troop_of(int troop) {
  return troop >= 0 && troop < TROOP_COUNT ? &troop_table[troop] : nullptr;
}

bool fast(int troop) {
  const troop_rec* t = troop_of(troop);
  return t != nullptr && (t->class_flags & FAST_FLAGS) == FAST_FLAGS;
}

// 0 fighters, 1 bombers, + 2 for the fast types.
int sound_class(int troop) {
  const troop_rec* t = troop_of(troop);
  if (t == nullptr) return 0;
  return ((t->roles & (ROLE_BOMB | ROLE_HIGH_BOMB)) ? 1 : 0) +
         ((t->class_flags & FAST_FLAGS) == FAST_FLAGS ? 2 : 0);
}

}  // namespace

void view_se_play(int slot) {
  if (opt_block.sound_flags & SOUND_SE_OFF) return;
  se_play(slot);
}

void view_opening_sound(int troop) {
  static const int slots[4] = {SE_PLANE1, SE_PLANE2, SE_JET1, SE_JET2};
  view_se_play(slots[sound_class(troop)]);
}

void view_attack_sound(int troop) {
  static const int slots[4] = {SE_PLANE1B, SE_PLANE2, SE_JET1B, SE_JET2};
  view_se_play(slots[sound_class(troop)]);
}

void gunfire_sound(int side, int troop) {
  side &= 1;
  if (gun_played[side]) return;
  gun_played[side] = true;
  if (fast(troop))
    view_se_play(side == 0 ? SE_BALCAN2 : SE_BALCAN);
  else
    view_se_play(side == 0 ? SE_MGUN2 : SE_MGUN);
}

void missile_launch_sound() {
  view_se_play(SE_MISSILE);
}

void bomb_sound_play() {
  if (bomb_played) return;
  bomb_played = true;
  view_se_play(SE_BOMB);
}

void downed_sound(int side, int troop) {
  side &= 1;
  if (downed_played[side]) return;
  downed_played[side] = true;
  if (fast(troop))
    explosion_sound_play();
  else
    view_se_play(SE_GEKITUI);
}

void view_sound_flags_reset() {
  gun_played[0] = gun_played[1] = false;
  downed_played[0] = downed_played[1] = false;
  bomb_played = false;
}

}  // namespace vk
