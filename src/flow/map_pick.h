// A click on the map entries of a set-up map screen: on a pane the hex under the mouse goes to
// the screen's own hex routine, and a click that does nothing there moves the view instead; the
// scale button and the scroll bars work as on every map screen.
#pragma once
#include <cstdint>

namespace vk {

struct map_pick_rec {
  int state;
  int item;
  int hx, hy;
  bool sub;  // the click was on the sub pane
};

// The screen's routine at a hex (step routine): -1 when nothing was done there.
using hex_routine = int16_t (*)(int hx, int hy);
// Told the routine's result before the view is touched.
using hex_result = void (*)(int16_t result, int hx, int hy, bool sub);

// Starts a pick for map screen entry `item` (MAP_ITEM_*, mapview/map_view.h) of the top level.
void map_pick_start(map_pick_rec& p, int item);
// Runs the pick as the current routine's work; true once it is over.
bool map_pick_run(map_pick_rec& p, hex_routine routine, hex_result told);

}  // namespace vk
