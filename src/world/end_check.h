// The victory and defeat check of every planning phase and the elimination of a side.
#pragma once
#include <cstdint>

namespace vk {

enum end_result : int16_t { END_GO_ON = 0, END_SIDES_FELL = -1, END_WON = 1, END_LOST = 2 };

enum fall_kind : int8_t {
  FALL_PERIOD = 0,
  FALL_TOWN_DAMAGE = 1,
  FALL_TOWN_KINDS = 2,
  FALL_NO_FUEL = 3,
  FALL_NO_FORCES = 4,
  FALL_TROOP_DAMAGE = 5,
  FALL_BASE_CLASSES = 6,
  FALL_ALLY = 7,
  FALL_NO_AIRPORT = 8,
  FALL_SILENT = -1
};

extern const char* const camp_end_reasons[9];

// Step routine: 0 go on, -1 go on after sides fell, 1 the player has won, 2 the player has lost.
int16_t end_check();
// Step routine: eliminates side index 0..3; reason -1 shows no window.
void camp_end(int16_t side_index, int16_t reason);
// The first defeat condition that side 1..4 meets now, or -1 (counts built afresh).
int end_reason(int side);

}  // namespace vk
