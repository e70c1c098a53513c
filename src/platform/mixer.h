// Our software mixer: the effect voices and the music synthesizer summed into 16-bit stereo at
// 44.1 kHz. The audio device's thread calls render; the main thread adds, plays and releases
// voices. Voices are converted to the mixer's rate once, when they are made.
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

  // Converts the PCM and keeps it; the voice id (above 0), or 0 for a format it cannot take.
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
  using Samples = std::shared_ptr<const std::vector<int16_t>>;
  struct Voice {
    Samples samples;  // mono at RATE, shared by every voice made from the same PCM
    size_t pos = 0;
    bool playing = false;
    bool live = false;
  };
  static bool convert(const PcmFormat& format, const uint8_t* data, uint32_t size,
                      std::vector<int16_t>& out);
  Voice* find(int voice);
  // The converted samples of the PCM: those of a live voice made from the same bytes in the same
  // format, or a new conversion; null for a format it cannot take.
  Samples samples_of(const PcmFormat& format, const uint8_t* data, uint32_t size);

  std::mutex lock_;
  std::vector<Voice> voices_;
  struct Source {
    PcmFormat format;
    uint32_t size;
    uint64_t hash;  // FNV-1a of the bytes
    std::weak_ptr<const std::vector<int16_t>> samples;
  };
  std::vector<Source> sources_;  // what each conversion was made from
  Sequencer* music_ = nullptr;
  std::vector<int16_t> music_buf_;
  std::vector<int32_t> sum_;
};

}  // namespace vk::platform
