// Replenishing one troop on the ground from the reserve of its type: the player chooses how many
// of the aircraft on offer it takes.
#include <algorithm>

#include "engine/step.h"
#include "screens/replenish.h"
#include "screens/troop_rows.h"
#include "toolkit/number_input.h"
#include "toolkit/popup.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

enum : int { FU_BUILD = 0, FU_SELECT = 1, FU_ERROR = 2, FU_INPUT = 3 };

// The refill screen's own state.
struct fill_up_screen {
  troop_rows_rec rows{};
  int state = FU_BUILD;
  int troop = 0;
  int item = 0;
  int offer = 0;
};
fill_up_screen fu{};
const char* fu_error = "";

}  // namespace

// The offer is the reserve count or the empty places, whichever is smaller. A reserve of 7 for a
// troop holding 10 of 12 gives 2. With no reserve entry, or an empty one, the offer is 0.
int fill_up_offer(int index) {
  const troop_rec& t = troop_table[index];
  const stock_rec* e = stock_entry_find(t.side, t.type);
  if (e == nullptr || e->count <= 0) return 0;
  return std::min<int>(e->count, t.planes_max - t.planes);
}

void unit_fill_up() {
  step_begin();
  if (step_enter(ID_unit_fill_up)) fu.state = FU_BUILD;
  for (;;) {
    switch (fu.state) {
      case FU_BUILD:
        troop_rows_open(fu.rows, troop_list_build(opt_block.player_side, fu.rows.list),
                        ROWS_STRENGTH);
        fu.state = FU_SELECT;
        break;
      case FU_SELECT: {
        troop_rows_shown = &fu.rows;
        const int n = list_pane_select(fu.rows.pane, troop_rows_draw);
        if (n == LIST_PANE_PENDING) return;
        if (n == LIST_PANE_CLOSED) {
          step_end();
          return;
        }
        fu.troop = troop_rows_troop(fu.rows, n);
        if (fu.troop < 0) return;
        const troop_rec& t = troop_table[fu.troop];
        // A troop with alt set, a full troop or a troop without aircraft is refused with a beep.
        // The state stays FU_SELECT for the next call.
        if (t.alt != 0 || t.planes >= t.planes_max || t.planes == 0) {
          beep(1);
          return;
        }
        const stock_rec* e = stock_entry_find(t.side, t.type);
        if (e == nullptr || e->count <= 0) {
          fu_error = "予備機がありません";
          fu.state = FU_ERROR;
          break;
        }
        // The side's fuel is checked only when the troop is short of fuel.
        if (t.fuel < t.fuel_max && side_table[t.side - 1].fuel == 0) {
          fu_error = "燃料がありません";
          fu.state = FU_ERROR;
          break;
        }
        fu.offer = fill_up_offer(fu.troop);
        // The input is placed at 20 pixels per unit of fu.item, which is the row's place on screen
        // plus 3.
        fu.item = n - fu.rows.pane.first + 3;
        fu.state = FU_INPUT;
        break;
      }
      case FU_ERROR:
        step_push();
        error_window(fu_error);
        if (!step_pop()) return;
        fu.state = FU_SELECT;
        break;
      default: {
        step_push();
        // The offer is passed as both the starting value and the bound.
        const int16_t n = def_suji_input(21, 20 * fu.item, static_cast<uint16_t>(fu.offer),
                                         static_cast<uint16_t>(fu.offer), 1, "補充機数");
        if (!step_pop()) return;
        if (n > 0) {
          const troop_rec& t = troop_table[fu.troop];
          stock_rec* e = stock_entry_find(t.side, t.type);
          // The reserve is found again after the input, and what the troop gets is capped by what
          // the reserve holds now.
          const int taken = e == nullptr ? 0 : std::min<int>(n, e->count);
          if (e != nullptr) e->count = static_cast<int16_t>(std::max(0, e->count - n));
          troop_planes_add(fu.troop, taken);
          troop_rows_shown = &fu.rows;
          troop_rows_draw();
        }
        fu.state = FU_SELECT;
        break;
      }
    }
  }
}

}  // namespace vk
