// The start-up data check: the settings, the developer marker and the data every screen needs
// before the title menus, read once by whatever starts the game.
#pragma once
#include <cstdint>

namespace vk {

// Reads the option file and the developer marker, the weapon table and the aircraft summary of
// the first era, and tests that the other start-up data files exist; 0, or -1 when one is
// missing or unusable (its message already given).
int16_t startup_data_check();

}  // namespace vk
