// Small worlds built by hand for the simulation tests: sides, buildings, aircraft types held in
// the type cache, troops stationed at airports, and a runner for step routines.
#pragma once
#include <cstdint>

#include "engine/step.h"
#include "world/world.h"

namespace smallworld {

enum : uint8_t { FIGHTER = 1, BOMBER = 2, ATTACKER = 3, NIGHT_FIGHTER = 4 };

// Clears the world, the option block, the step stack and the generator; loads the hex tables
// and the four aircraft types above into the type cache; 06:00 of day 0, fine weather.
void world_reset();

// Side s in play with the given control (1 player, 2 computer) and slots 40 x (s - 1) .. + 39.
vk::side_rec& side(int s, int control, int ally = 0);
// Building i of side s (0 neutral) of kind k at (x, y) with full strength.
vk::town_rec& building(int i, int s, int kind, int x, int y);
// Troop i of its side's type at airport a (stationed in its first free slot), on the ground,
// fully manned, repaired and fuelled.
vk::troop_rec& troop(int i, int s, int type, int airport);
// A placed base of side s and class c.
vk::base_rec& base(int i, int s, int bclass, int x, int y);

// Runs a step routine as a child of a frame until it ends (at most `frames` frames); its last
// result.
template <typename F>
auto run_step(F f, int frames = 1000) -> decltype(f()) {
  decltype(f()) r{};
  for (int i = 0; i < frames; ++i) {
    vk::step_push();
    r = f();
    if (vk::step_pop()) break;
  }
  return r;
}

}  // namespace smallworld
