// Routines above the interface toolkit that its common menus and map clicks call: the option
// file of the game flow, the hex pick of the phase shells and the music requests of the command
// screens. Each is defined by the library that owns it.
#pragma once
#include <cstdint>

namespace vk {

void option_save();        // writes the option file (game flow)
int music_switched_off();  // non-zero when BGM is off or there is no MIDI device (game flow)
void music_stop();         // stops the playing track, keeping the request (command screens)
// Picks an object at a hex of the main pane and opens its window (step routine, game flow): the
// object's index, or -1 when nothing was picked.
int16_t units_sel(int hx, int hy);

}  // namespace vk
