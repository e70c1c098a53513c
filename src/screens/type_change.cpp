// Changing a troop's aircraft type: its aircraft go back into the reserve and it is built again
// with the new type from the reserve, at the cost of a level of training.
#include <algorithm>

#include "engine/step.h"
#include "screens/replenish.h"
#include "screens/troop_rows.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

namespace {

enum : int { TC_BUILD = 0, TC_SELECT = 1, TC_CHANGE = 2 };

// The type change screen's own state.
struct type_change_screen {
  troop_rows_rec rows{};
  int state = TC_BUILD;
  int troop = 0;
};
type_change_screen tc{};

// The type change of one troop, set when it starts.
struct plane_change_state {
  int index = 0;
};
plane_change_state pc{};

}  // namespace

int plane_change_apply(int index, int entry) {
  troop_rec& t = troop_table[index];
  stock_rec* chosen = entry >= 0 && entry < STOCK_COUNT && t.side >= 1 && t.side <= SIDE_COUNT
                          ? &side_table[t.side - 1].stock[entry]
                          : nullptr;
  if (chosen == nullptr || chosen->type == 0) return -1;
  stock_rec* old = nullptr;
  const int returned = t.planes;
  if (returned != 0) {
    old = stock_entry_find(t.side, t.type);
    if (old == nullptr) return -1;
    old->count = static_cast<int16_t>(old->count + returned);
  }
  const int placed = troop_setup(static_cast<int16_t>(index), chosen->type, chosen->count);
  if (placed < 0) {
    // The troop keeps its aircraft, so the reserve gives back what it was just handed.
    if (old != nullptr) old->count = static_cast<int16_t>(old->count - returned);
    return -1;
  }
  chosen->count = static_cast<int16_t>(std::max(0, chosen->count - placed));
  if (t.level > 0)
    --t.level;
  else
    t.exp = 0;
  return 0;
}

int16_t plane_cheng(int index) {
  step_begin();
  if (step_enter(ID_plane_cheng)) {
    pc = plane_change_state{};
    pc.index = index;
    if (index < 0 || index >= TROOP_COUNT) {
      step_end();
      return -1;
    }
  }
  step_push();
  const int16_t entry = unit_spare_menu_f(troop_table[pc.index].roles);
  if (!step_pop()) return -1;
  step_end();
  if (entry < 0) return -1;
  return static_cast<int16_t>(plane_change_apply(pc.index, entry));
}

void unit_type_chenge() {
  step_begin();
  if (step_enter(ID_unit_type_chenge)) tc.state = TC_BUILD;
  for (;;) {
    switch (tc.state) {
      case TC_BUILD:
        troop_rows_open(tc.rows, troop_list_build(opt_block.player_side, tc.rows.list), ROWS_LEVEL);
        tc.state = TC_SELECT;
        break;
      case TC_SELECT: {
        troop_rows_shown = &tc.rows;
        const int n = list_pane_select(tc.rows.pane, troop_rows_draw);
        if (n == LIST_PANE_PENDING) return;
        if (n == LIST_PANE_CLOSED) {
          step_end();
          return;
        }
        tc.troop = troop_rows_troop(tc.rows, n);
        if (tc.troop < 0) return;
        const troop_rec& t = troop_table[tc.troop];
        if (t.side != opt_block.player_side || t.alt != 0 || t.planes == 0) {
          beep(1);
          return;
        }
        tc.state = TC_CHANGE;
        break;
      }
      default: {
        step_push();
        const int16_t r = plane_cheng(tc.troop);
        if (!step_pop()) return;
        troop_rows_shown = &tc.rows;
        if (r == 0) troop_rows_draw();
        tc.state = TC_SELECT;
        break;
      }
    }
  }
}

}  // namespace vk
