// The option block's start values and defaults; the record itself is in world/options.h.
#pragma once
#include "world/options.h"

namespace vk {

// The values shell_init gives the block at the start of a run.
void option_block_init();
// The settings a run starts with when there is no usable option file.
void option_defaults_set();
// music_switched_off (non-zero when the music is switched off or there is no MIDI device) is the
// map view's call: mapview/mapview_seam.h.

}  // namespace vk
