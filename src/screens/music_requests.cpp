/*
 * Routes every background-music request through the option block's BGM switch, recording the track
 * so a resume can replay it.
 */
#include "flow/flow_seam.h"

#include "engine/sound.h"
#include "flow/option_block.h"
#include "mapview/mapview_seam.h"

namespace vk {

int music_play(int track) {
  bgm_request = track;
  if (!(opt_block.sound_flags & SOUND_BGM_OFF)) bgm_play(track);
  return 0;
}

void music_resume() {
  if (!(opt_block.sound_flags & SOUND_BGM_OFF)) bgm_resume();
}

void music_stop() {
  bgm_pause();
}

}  // namespace vk
