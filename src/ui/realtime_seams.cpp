#include <cstdint>

#include "world/presentation.h"

namespace vk {

// The status panel of the real-time phase comes with the main screen panel; until then the
// date and clock are simply not drawn.
void panel_date_draw() {}
void panel_clock_draw() {}

}  // namespace vk
