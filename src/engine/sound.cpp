#include "engine/sound.h"

namespace vk {

int bgm_track = -1;
int bgm_request = -1;
int bgm_end_mode = BGM_ONCE;

// The sequencer arrives with the sound layer.
int midi_play() { return 0; }
void bgm_play_gated(int) {}
void bgm_stop() {
  bgm_end_mode = BGM_ONCE;
  bgm_track = -1;
  bgm_request = -1;
}

}  // namespace vk
