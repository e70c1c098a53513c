// Our software mixer: the effect voices and the music synthesizer summed into 16-bit stereo at
// 44.1 kHz. The audio device's thread calls render; the main thread adds, plays and releases
// voices. A voice reads its sound's PCM where the program keeps it and brings it to the mixer's
// rate while it is mixed, so that making the voices at start-up costs no conversion and no copy:
// every voice of a sound reads the one set of samples.
#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/backend.h"

namespace vk::platform {

class Sequencer;

class Mixer {
 public:
  static constexpr int RATE = 44100;

  // A voice over the PCM, which must stay where it is, unchanged, while the voice lives (the
  // program's own sounds do); the voice id (above 0), or 0 for a format it cannot take.
  int voice_create(const PcmFormat& format, const uint8_t* data, uint32_t size);
  bool voice_fill(int voice, const PcmFormat& format, const uint8_t* data, uint32_t size);
  // Starts from the beginning; a voice that is still sounding restarts.
  bool voice_play(int voice);
  void voice_release(int voice);
  bool voice_playing(int voice);
  void set_music(Sequencer* music);

  // Mixes frames of interleaved stereo into out.
  void render(int16_t* out, int frames);

 private:
  // One sound's PCM where the caller keeps it, and its length at the mixer's rate.
  struct Pcm {
    PcmFormat format{};
    const uint8_t* bytes = nullptr;
    size_t frames = 0;  // in the PCM
    size_t count = 0;   // at RATE
  };
  struct Voice {
    Pcm samples;
    size_t pos = 0;  // at RATE
    bool playing = false;
    bool live = false;
  };
  static bool format_usable(const PcmFormat& format, uint32_t size);
  // Sample i at RATE: the channels averaged, then linear between the two nearest frames.
  static int16_t sample_at(const Pcm& pcm, size_t i);
  Voice* find(int voice);
  // The PCM as a voice reads it; false for a format it cannot take.
  static bool samples_of(const PcmFormat& format, const uint8_t* data, uint32_t size, Pcm& out);

  std::mutex lock_;
  std::vector<Voice> voices_;
  Sequencer* music_ = nullptr;
  std::vector<int16_t> music_buf_;
  std::vector<int32_t> sum_;
};

}  // namespace vk::platform
