#include "engine/sound.h"

namespace vk {

int bgm_track = -1;
int bgm_request = -1;
int bgm_end_mode = BGM_ONCE;

// The sequencer arrives with the sound layer.
int midi_play() {
  return 0;
}
int bgm_play(int track) {
  bgm_request = track;
  return 0;
}
void bgm_play_gated(int track) {
  bgm_play(track);
}
int bgm_pause() {
  bgm_end_mode = BGM_ONCE;
  bgm_track = -1;
  return 1;
}
void bgm_resume() {
  if (bgm_request != -1) bgm_play(bgm_request);
}
void bgm_stop() {
  bgm_end_mode = BGM_ONCE;
  bgm_track = -1;
  bgm_request = -1;
}

}  // namespace vk
