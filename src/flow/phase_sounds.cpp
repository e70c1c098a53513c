// The planning phase's national music and call sound, and the voices of the battle views: hits
// and explosions share one counter, missile hits have their own, so that consecutive hits sound
// different.
#include "engine/sound.h"
#include "flow/flow_seam.h"
#include "flow/phases.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

int16_t voice_counter = 0;
int16_t missile_voice_counter = 0;

namespace {

constexpr int SLOT_TURN = 0;   // IDR_TURN
constexpr int SLOT_EXP = 18;   // IDR_EXP, ten slots
constexpr int SLOT_KANI = 28;  // IDR_KANI, ten slots
constexpr int SLOT_EXP2 = 38;  // IDR_EXP2, ten slots
constexpr int VOICES = 10;

// The national track of nations 1-5; nation 6 has none and leaves the playing track on.
constexpr int NATIONAL_TRACK[6] = {-1, 7, 6, 12, 0, 11};

void voice_play(int base, int16_t& counter) {
  if (opt_block.sound_flags & SOUND_SE_OFF) return;
  se_play(base + counter);
  counter = static_cast<int16_t>((counter + 1) % VOICES);
}

}  // namespace

void national_bgm_play() {
  if (opt_block.sound_flags & SOUND_BGM_NONE) return;
  const int side = opt_block.player_side;
  if (side < 1 || side > SIDE_COUNT) return;
  const int nation = side_table[side - 1].nation;
  if (nation < 1 || nation > 5) return;
  music_play(NATIONAL_TRACK[nation]);
}

void call_sound_play() {
  se_play(SLOT_TURN);
}

void hit_sound_play() {
  voice_play(SLOT_KANI, voice_counter);
}

void explosion_sound_play() {
  voice_play(SLOT_EXP, voice_counter);
}

void missile_hit_sound_play() {
  voice_play(SLOT_EXP2, missile_voice_counter);
}

}  // namespace vk
