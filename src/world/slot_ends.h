// How far into the troop and base tables the objects of the tick reach. The tables fill from the
// front and most of every table is empty; the tick's loops stop at these ends instead of passing
// over all the empty slots behind them.
#pragma once
#include "world/base.h"
#include "world/troop.h"

namespace vk {

// One past the last slot whose side is not 0. game_loop measures them whenever it goes on with
// the tick rather than with a child it left waiting, so they hold from then on: no part of the
// tick gives a side to an empty troop or base slot (troops and bases are made by the set-up,
// the deploy, the upkeep and the player's screens, which never run inside game_loop, and the
// children waiting in game_loop are the only thing that runs between its calls).
extern int slot_troops_end, slot_bases_end;
// The same of the salvo table, by side or count, which a launch inside the tick does take: every
// launch moves the end past its slot.
extern int slot_missiles_end;
// Whether a call of game_loop is running, which is when the ends hold; elsewhere the loops go
// over whole tables.
extern bool slot_ends_live;

inline int troops_end() {
  return slot_ends_live ? slot_troops_end : TROOP_COUNT;
}
inline int bases_end() {
  return slot_ends_live ? slot_bases_end : BASE_COUNT;
}
inline int missiles_end() {
  return slot_ends_live ? slot_missiles_end : MISSILE_COUNT;
}
// A launch has taken salvo slot `slot`.
inline void slot_missile_taken(int slot) {
  if (slot >= slot_missiles_end) slot_missiles_end = slot + 1;
}

// Measures the ends from the tables as they are.
void slot_ends_measure();
// When set, the ends are always the tables' own ends, as without this shortcut.
extern bool slot_ends_full;
// True when every slot from the ends on is empty, as the ends promise.
bool slot_ends_hold();

// How many calls of game_loop have begun: what is known for the length of one call only is
// stamped with it (never 0 inside a call).
extern unsigned loop_calls;

// game_loop holds one of these while it runs.
struct slot_ends_scope {
  slot_ends_scope() {
    slot_ends_live = true;
    if (++loop_calls == 0) loop_calls = 1;
  }
  ~slot_ends_scope() { slot_ends_live = false; }
  slot_ends_scope(const slot_ends_scope&) = delete;
  slot_ends_scope& operator=(const slot_ends_scope&) = delete;
};

}  // namespace vk
