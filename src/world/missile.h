// Missile salvos: launch, the hex-by-hex flight toward the target, removal, and the launches of a
// troop's missile mounts.
#pragma once
#include <cstdint>

#include "world/base.h"

namespace vk {

struct missile_kind_rec {
  const char* name;
  uint8_t icon;
  uint8_t evasion;
  uint8_t pic;
  uint8_t ticks;  // per hex
  uint8_t band;
};
constexpr int MISSILE_KINDS = 7;
extern const missile_kind_rec missile_kinds[MISSILE_KINDS + 1];  // index 1..7

// 0, or -1 (no free slot, a kind outside 1..7, the target is gone, or no launcher).
int missile_launch(int kind, const launch_rec& req);
// Step routine: one step of salvo `index`.
void missail_move(int16_t index);
void missile_remove(int index);
int missile_find(int from_kind, int from);
// Step routine: cur_troop fires missile kind k at its destination. 0 when the attempt was made,
// -1 when nothing could be fired; missile_launched tells whether a salvo left.
int unit_missail_shoot(int kind);
extern bool missile_launched;

}  // namespace vk
