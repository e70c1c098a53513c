// The music requests of the command screens, which the game flow calls at mode changes and in its
// screens; defined by the library that owns them.
#pragma once

namespace vk {

int music_play(int track);  // records the request; plays it unless BGM is switched off
void music_resume();        // plays the last request again unless BGM is switched off
void music_stop();          // stops the playing track whatever the switch

}  // namespace vk
