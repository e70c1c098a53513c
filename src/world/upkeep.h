// The half-day upkeep of the planning phase: production, development, fuel and statistics
// (collect), then rest, repair, refill and re-arming (turn_upkeep).
#pragma once
#include <cstdint>

namespace vk {

constexpr int16_t STOCK_COUNT_MAX = 9999;
constexpr int32_t SIDE_FUEL_LIMIT = 500000;
constexpr uint16_t DEV_DONE = 0xffff;   // stock_rec dev: development just completed
constexpr uint16_t WORK_WAIT = 0xffff;  // town_rec work_left: the type is still in development

// Step routine, no arguments; opens the development-complete window for the player's types.
void collect();
void turn_upkeep();

// A side takes part while its nation is set and it has not fallen.
bool side_in_play(int side);

}  // namespace vk
