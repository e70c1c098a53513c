// The invariants of the world tables that hold after every finished tick: the presence bits of
// the hexes agree with the troop, missile and base tables, and the airports' slots with the
// troops' airports. The soak run checks them after every tick, and the saved-game loader refuses a
// file that breaks them.
#pragma once
#include <string>
#include <vector>

namespace vk {

// Each failure is one line naming the object; empty when every invariant holds.
std::vector<std::string> world_invariants_check();

}  // namespace vk
