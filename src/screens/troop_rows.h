// The troop rows of the three UNIT screens: 17 rows over the main map with each troop's
// strength, type, name and where it is, coloured by its state.
#pragma once
#include <cstdint>

#include "screens/list_pane.h"
#include "screens/lists.h"

namespace vk {

// The look of the rows: replenish and re-form show the missing aircraft, the type change the
// training level.
enum TroopRowLook : int { ROWS_STRENGTH = 0, ROWS_LEVEL = 1 };

struct troop_rows_rec {
  uint8_t list[TROOP_LIST_MAX];
  list_pane_ctl pane;
  TroopRowLook look = ROWS_STRENGTH;
};

// Opens the pane over the rows built into r.list (count of them) and draws them.
void troop_rows_open(troop_rows_rec& r, int count, TroopRowLook look);
// Draws the current rows again (also the draw callback of the selection).
void troop_rows_draw();
// The troop of a list position, -1 none.
int troop_rows_troop(const troop_rows_rec& r, int position);
// The rows being shown now.
extern troop_rows_rec* troop_rows_shown;

}  // namespace vk
