// Routines above the interface toolkit that its common menus call: the option file of the game
// flow and the music requests of the command screens. Each is defined by the library that owns it.
#pragma once

namespace vk {

void option_save();        // writes the option file (game flow)
int music_switched_off();  // non-zero when BGM is off or there is no MIDI device (game flow)
void music_stop();         // stops the playing track, keeping the request (command screens)

}  // namespace vk
