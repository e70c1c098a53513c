// Sound effects and MIDI music.
#pragma once

namespace vk {

enum : int { BGM_ONCE = 0, BGM_LOOP = 1, BGM_CHAIN = 2 };

extern int bgm_track;     // the track now playing, -1 none
extern int bgm_request;   // the last track asked for, -1 none
extern int bgm_end_mode;  // end mode of the playing track

int midi_play();          // plays the open track again from its start; 1 on success
int bgm_play(int track);  // starts track 0-13; returns its end mode (0 when nothing plays)
void bgm_play_gated(int track);
void bgm_stop();
int bgm_pause();
void bgm_resume();

}  // namespace vk
