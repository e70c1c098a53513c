#include <cstring>

#include "engine/app_state.h"
#include "engine/sound.h"
#include "platform/backend.h"
#include "platform/paths.h"

namespace vk {

const char bgm_files[BGM_TRACKS][BGM_FILE_LEN] = {
    "vlk_midi\\BRITAIN.mid", "vlk_midi\\DAY.mid",      "vlk_midi\\END1.mid",
    "vlk_midi\\END2.mid",    "vlk_midi\\END3.mid",     "vlk_midi\\FANFALE1.mid",
    "vlk_midi\\GERMAN.mid",  "vlk_midi\\JAPAN.mid",    "vlk_midi\\MENUBGM.mid",
    "vlk_midi\\NIGHT.mid",   "vlk_midi\\OPENNING.mid", "vlk_midi\\RUSSIA.mid",
    "vlk_midi\\USA.mid",     "vlk_midi\\FANFALE2.mid"};
const int bgm_end_modes[BGM_TRACKS] = {BGM_LOOP,  BGM_LOOP, BGM_LOOP, BGM_LOOP, BGM_LOOP,
                                       BGM_CHAIN, BGM_LOOP, BGM_LOOP, BGM_LOOP, BGM_LOOP,
                                       BGM_ONCE,  BGM_LOOP, BGM_LOOP, BGM_LOOP};
int bgm_track = -1;
int bgm_request = -1;
int bgm_end_mode = BGM_ONCE;
uint32_t midi_device = 0;
char midi_error_text[128];

int midi_open(const char* path) {
  midi_error_text[0] = 0;
  uint32_t device = platform::backend().seq_open(path, midi_error_text, sizeof(midi_error_text));
  if (!device) return 0;
  midi_device = device;
  return 1;
}

int midi_play() {
  platform::Backend& b = platform::backend();
  if (!b.seq_seek_start(midi_device)) {
    b.seq_close(midi_device);
    return 0;
  }
  // A play that fails closes the device and reports it, so nothing counts as playing.
  if (!b.seq_play(midi_device)) {
    b.seq_close(midi_device);
    return 0;
  }
  return 1;
}

// With no device open there is nothing to stop or close, and that is no failure: the music
// state must not stay stuck on a track that cannot sound.
int midi_stop() {
  if (!midi_device) return 1;
  platform::Backend& b = platform::backend();
  if (b.seq_stop(midi_device)) return 1;
  b.seq_close(midi_device);
  return 0;
}

// A closed device's id is forgotten, so that it is never stopped or closed again.
int midi_close() {
  if (!midi_device) return 1;
  bool closed = platform::backend().seq_close(midi_device);
  midi_device = 0;
  return closed ? 1 : 0;
}

void music_prepare() {
  char paths[BGM_TRACKS][DATA_DIR_LEN + BGM_FILE_LEN];
  const char* list[BGM_TRACKS];
  int count = 0;
  for (int t = 0; t < BGM_TRACKS; ++t)
    if (platform::path_resolve(data_dir, bgm_files[t], paths[count], sizeof(paths[count]))) {
      list[count] = paths[count];
      ++count;
    }
  platform::backend().seq_prepare(list, count);
}

int bgm_play(int track) {
  if (track < 0 || track >= BGM_TRACKS) return 0;
  bgm_request = track;
  // The file name uses '\' and the game's case; the path maker matches it on this file system.
  char path[DATA_DIR_LEN + BGM_FILE_LEN];
  if (!platform::path_resolve(data_dir, bgm_files[track], path, sizeof(path))) path[0] = 0;
  if (bgm_track != -1) bgm_stop();
  if (!midi_open(path) || !midi_play()) return 0;
  bgm_track = bgm_request = track;
  bgm_end_mode = bgm_end_modes[track];
  return bgm_end_mode;
}

void bgm_stop() {
  if (bgm_track == -1 || (midi_stop() && midi_close())) {
    bgm_end_mode = BGM_ONCE;
    bgm_track = -1;
    bgm_request = -1;
  }
}

int bgm_pause() {
  if (bgm_track == -1) {
    bgm_end_mode = BGM_ONCE;
    bgm_track = -1;
    return 1;
  }
  if (!midi_stop()) return 0;
  int closed = midi_close();
  if (closed) {
    bgm_end_mode = BGM_ONCE;
    bgm_track = -1;
  }
  return closed;
}

void bgm_resume() {
  if (bgm_request != -1) bgm_play(bgm_request);
}

void bgm_play_gated(int track) {
  bgm_play(track);
}

void music_state_clear() {
  bgm_track = -1;
  bgm_request = -1;
  bgm_end_mode = BGM_ONCE;
  midi_device = 0;
  midi_error_text[0] = 0;
}

}  // namespace vk
