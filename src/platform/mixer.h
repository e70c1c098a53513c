// Our software mixer: the effect voices and the music synthesizer summed into 16-bit stereo at
// 44.1 kHz. The audio device's thread calls render; the main thread adds, plays and releases
// voices. A voice keeps its sound's own PCM and is brought to the mixer's rate while it is mixed,
// so that making the voices at start-up costs no conversion and their memory stays that of
// the PCM.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/backend.h"

namespace vk::platform {

class Sequencer;

class Mixer {
 public:
  static constexpr int RATE = 44100;

  // Keeps a copy of the PCM; the voice id (above 0), or 0 for a format it cannot take.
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
  // One sound's PCM as it was given, and its length at the mixer's rate.
  struct Pcm {
    PcmFormat format;
    std::vector<uint8_t> bytes;
    size_t frames = 0;  // in the PCM
    size_t count = 0;   // at RATE
    uint64_t hash = 0;  // FNV-1a of the bytes
  };
  using Samples = std::shared_ptr<const Pcm>;
  struct Voice {
    Samples samples;  // shared by every voice made from the same PCM
    size_t pos = 0;   // at RATE
    bool playing = false;
    bool live = false;
  };
  static bool format_usable(const PcmFormat& format, uint32_t size);
  // Sample i at RATE: the channels averaged, then linear between the two nearest frames.
  static int16_t sample_at(const Pcm& pcm, size_t i);
  Voice* find(int voice);
  // The PCM of a live voice made from the same bytes in the same format, or a new copy; null for
  // a format it cannot take.
  Samples samples_of(const PcmFormat& format, const uint8_t* data, uint32_t size);

  std::mutex lock_;
  std::vector<Voice> voices_;
  std::vector<std::weak_ptr<const Pcm>> sources_;  // what the live voices were made from
  Sequencer* music_ = nullptr;
  std::vector<int16_t> music_buf_;
  std::vector<int32_t> sum_;
};

}  // namespace vk::platform
