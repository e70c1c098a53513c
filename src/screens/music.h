// Music requests: the game starts, resumes and stops its background music only through these, so
// that the BGM switch of the option block is honoured everywhere.
#pragma once

namespace vk {

// Records track 0-13 as the request and plays it unless SOUND_BGM_OFF is set; always 0.
int music_play(int track);
// Plays the last requested track again from its start, unless SOUND_BGM_OFF is set.
void music_resume();
// Stops the playing track and keeps the request, whatever the switch.
void music_stop();

}  // namespace vk
