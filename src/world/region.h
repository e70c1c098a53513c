// The region survey: the play area cut into 12 x 12 regions of 5 x 5 hexes, counted for one side.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

constexpr int REGION_COLS = 12;
constexpr int REGION_COUNT = REGION_COLS * REGION_COLS;
constexpr int REGION_SIZE = 5;
constexpr int FRONT_NONE = 20;  // front of a region when no enemy airport is anywhere

#pragma pack(push, 1)
struct region_rec {
  uint8_t own_airports;
  uint8_t own_towns;  // buildings with strength above 0
  uint8_t own_slots;
  uint8_t enemy_airports;
  uint8_t enemy_towns;
  uint8_t enemy_slots;
  uint8_t ally_airports;
  uint8_t ally_towns;
  uint8_t front;  // regions to the nearest enemy airport (1..20); 0 without own buildings
  uint8_t bases_21;
  uint8_t bases_20;
  uint8_t bases_other;
  uint8_t damaged;
  uint8_t defenders;  // defence and intercept missions put here by this phase's planning
  uint8_t reserved14[2];
};
#pragma pack(pop)

static_assert(sizeof(region_rec) == 16);
static_assert(offsetof(region_rec, own_airports) == 0 && offsetof(region_rec, own_towns) == 1);
static_assert(offsetof(region_rec, own_slots) == 2 && offsetof(region_rec, enemy_airports) == 3);
static_assert(offsetof(region_rec, enemy_towns) == 4 && offsetof(region_rec, enemy_slots) == 5);
static_assert(offsetof(region_rec, ally_airports) == 6 && offsetof(region_rec, ally_towns) == 7);
static_assert(offsetof(region_rec, front) == 8 && offsetof(region_rec, bases_21) == 9);
static_assert(offsetof(region_rec, bases_20) == 10 && offsetof(region_rec, bases_other) == 11);
static_assert(offsetof(region_rec, damaged) == 12 && offsetof(region_rec, defenders) == 13);
static_assert(offsetof(region_rec, reserved14) == 14);

// Region of a play-area hex (callers clamp first where the hex may lie outside).
inline int region_index(int x, int y) {
  return (x - 2) / REGION_SIZE + (y - 2) / REGION_SIZE * REGION_COLS;
}
// Regions between two regions: |dcol| + |drow|.
int region_distance(int a, int b);

// Fills regions (REGION_COUNT entries, cleared first) for side index 0..3.
void region_survey(int side_index, region_rec* regions);

}  // namespace vk
