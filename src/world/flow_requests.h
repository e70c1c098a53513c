// What the world asks of the game flow: the next mode to run, and the clearing of the tables that
// only the map files carry. Defined by the game flow.
#pragma once
#include <cstdint>

namespace vk {

// Asks the mode loop for `mode` when the running main ends (3: the planning phase).
void mode_request(int16_t mode);
// Zero-fills the map's initial deployment and its base places, which a new game starts without.
void map_file_tables_clear();

}  // namespace vk
