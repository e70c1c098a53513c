// A small world for the battle routines: an aircraft-type file written by the test, troops,
// buildings, bases and salvos placed directly in the tables, and a runner that drives a step
// routine the way the tick loop does.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/step.h"
#include "world/world.h"

namespace combat_test {

// Type ids of the aircraft-type file the fixture writes.
enum : int { FIGHTER = 1, BOMBER = 2, UNARMED = 3, STRIKER = 4 };

class CombatWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Rewrites the aircraft-type file from `types` (index 0 is type 1) and empties the caches.
  void types_write();
  // A flying troop of `side` and `type` with the given strengths; every mount has 10 rounds.
  vk::troop_rec& troop(int index, int side, int type, std::vector<int> hp, int x = 20, int y = 20,
                       int alt = vk::ALT_MID);
  // Loads troop index into cur_troop (the routines' attacker) with its destination set.
  void attacker(int index, uint8_t dest_kind, uint8_t dest_b);
  // A building of `kind` owned by `side` (0: neutral) at (x, y).
  vk::town_rec& building(int index, int side, int kind, int strength, int x = 20, int y = 20);
  // A base of `side` with `guns` guns sharing hp, one anti-aircraft mount.
  vk::base_rec& base(int index, int side, int guns, int hp, int x = 20, int y = 20);
  vk::missile_rec& salvo(int index, int side, int count, int hp, int x = 20, int y = 20);

  // Runs a step routine from its first frame until it ends; returns the frames it took.
  template <typename F>
  int run(F routine) {
    vk::step_reset();
    int frames = 0;
    do {
      vk::step_push();
      routine();
      ++frames;
    } while (!vk::step_pop() && frames < 1000);
    return frames;
  }

  std::vector<vk::plane_rec> types;

 private:
  std::string dir_;
  std::string saved_data_dir_;
};

// Every world table the battle routines may change, for comparisons.
struct world_snapshot {
  std::vector<uint8_t> bytes;
  uint32_t seed = 0;
  static world_snapshot take();
  bool operator==(const world_snapshot& o) const { return bytes == o.bytes && seed == o.seed; }
};

}  // namespace combat_test
