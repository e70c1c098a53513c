// The start-up data check of the opening: the option file, the developer marker, the weapon
// table and the aircraft summary, and the data files the later modes need.
#pragma once
#include <cstdint>

namespace vk {

// 0, or -1 when a data file is missing (its message has been written).
int16_t startup_data_check();

}  // namespace vk
