/*
 * Mixes the effect voices, and the music when a sequencer is set, into interleaved 16-bit stereo
 * at RATE. Voices sit in slots of voices_ whose id is the index plus one, and a released slot is
 * taken again by the next voice_create. A voice keeps only a pointer to the caller's PCM, and
 * sample_at brings each sample to RATE as it is mixed. Every public method holds lock_, so render
 * and the voice calls never touch a voice at the same time. render sums into 32-bit totals and
 * clamps only at the end.
 */
#include "platform/mixer.h"

#include <algorithm>

#include "platform/sequencer.h"

namespace vk::platform {

namespace {
constexpr int EFFECT_GAIN = 180;  // of 256: effects sit a little under the music's peaks
}

bool Mixer::format_usable(const PcmFormat& f, uint32_t size) {
  if (f.channels < 1 || f.channels > 8 || f.rate < 1000 || f.rate > 192000 ||
      (f.bits != 8 && f.bits != 16))
    return false;
  // At least one whole frame is required, so sample_at's pcm.frames - 1 cannot wrap. For example,
  // 3 bytes of 16-bit stereo (4 bytes a frame) give 0 frames and are refused.
  return size / (static_cast<size_t>(f.channels) * (f.bits / 8)) > 0;
}

int16_t Mixer::sample_at(const Pcm& pcm, size_t i) {
  const PcmFormat& f = pcm.format;
  const size_t frame_bytes = static_cast<size_t>(f.channels) * (f.bits / 8);
  auto sample = [&](size_t frame) {
    int sum = 0;
    const uint8_t* p = pcm.bytes + frame * frame_bytes;
    for (int c = 0; c < f.channels; ++c) {
      // 8-bit PCM is unsigned around 128 and is shifted up to the 16-bit range; 16-bit PCM is
      // signed little-endian.
      if (f.bits == 8)
        sum += (p[c] - 128) << 8;
      else
        sum += static_cast<int16_t>(p[2 * c] | p[2 * c + 1] << 8);
    }
    return static_cast<double>(sum) / f.channels;
  };
  // For a 22050 Hz source, step is 0.5, and i = 3 gives src 1.5: a = 1, b = 2, t = 0.5, which is
  // the midpoint of frames 1 and 2.
  double step = static_cast<double>(f.rate) / RATE;
  double src = static_cast<double>(i) * step;
  // Positions past the last frame, which count's rounding can reach, repeat the last frame.
  size_t a = std::min(static_cast<size_t>(src), pcm.frames - 1);
  size_t b = std::min(a + 1, pcm.frames - 1);
  double t = src - static_cast<double>(a);
  return static_cast<int16_t>(sample(a) * (1 - t) + sample(b) * t);
}

Mixer::Voice* Mixer::find(int voice) {
  // Id 0, ids out of range and released slots all give null.
  if (voice < 1 || voice > static_cast<int>(voices_.size())) return nullptr;
  Voice& v = voices_[static_cast<size_t>(voice - 1)];
  return v.live ? &v : nullptr;
}

bool Mixer::samples_of(const PcmFormat& format, const uint8_t* data, uint32_t size, Pcm& out) {
  if (!data || !format_usable(format, size)) return false;
  out.format = format;
  out.bytes = data;
  out.frames = size / (static_cast<size_t>(format.channels) * (format.bits / 8));
  // For example, 11025 frames at 22050 Hz give 22050 samples at RATE. A count that would round to
  // 0 becomes 1.
  out.count = std::max<size_t>(
      static_cast<size_t>(static_cast<double>(out.frames) * RATE / format.rate), 1);
  return true;
}

int Mixer::voice_create(const PcmFormat& format, const uint8_t* data, uint32_t size) {
  Voice v;
  // The PCM is checked before the lock is taken, so a bad format leaves voices_ untouched.
  if (!samples_of(format, data, size, v.samples)) return 0;
  v.live = true;
  std::lock_guard<std::mutex> g(lock_);
  for (size_t i = 0; i < voices_.size(); ++i) {
    if (!voices_[i].live) {
      voices_[i] = v;
      return static_cast<int>(i + 1);
    }
  }
  voices_.push_back(v);
  return static_cast<int>(voices_.size());
}

bool Mixer::voice_fill(int voice, const PcmFormat& format, const uint8_t* data, uint32_t size) {
  Pcm samples;
  if (!samples_of(format, data, size, samples)) return false;
  std::lock_guard<std::mutex> g(lock_);
  Voice* v = find(voice);
  if (!v) return false;
  v->samples = samples;
  // New data stops the voice; only voice_play starts it again.
  v->pos = 0;
  v->playing = false;
  return true;
}

bool Mixer::voice_play(int voice) {
  std::lock_guard<std::mutex> g(lock_);
  Voice* v = find(voice);
  if (!v) return false;
  v->pos = 0;
  v->playing = true;
  return true;
}

void Mixer::voice_release(int voice) {
  std::lock_guard<std::mutex> g(lock_);
  Voice* v = find(voice);
  // Resetting clears live, which frees the id for reuse.
  if (v) *v = Voice{};
}

bool Mixer::voice_playing(int voice) {
  std::lock_guard<std::mutex> g(lock_);
  Voice* v = find(voice);
  return v && v->playing;
}

void Mixer::set_music(Sequencer* music) {
  std::lock_guard<std::mutex> g(lock_);
  music_ = music;
}

void Mixer::render(int16_t* out, int frames) {
  std::lock_guard<std::mutex> g(lock_);
  size_t n = static_cast<size_t>(frames);
  // The 32-bit sums keep music plus several voices from wrapping before the clamp.
  sum_.assign(n * 2, 0);
  if (music_) {
    music_buf_.assign(n * 2, 0);
    music_->render(music_buf_.data(), frames);
    for (size_t i = 0; i < n * 2; ++i) sum_[i] = music_buf_[i];
  }
  for (Voice& v : voices_) {
    if (!v.live || !v.playing) continue;
    const Pcm& pcm = v.samples;
    for (size_t i = 0; i < n && v.pos < pcm.count; ++i, ++v.pos) {
      // 180/256 is about 0.70, so a full-scale 32767 becomes 23039. The mono sample goes to both
      // channels.
      int32_t s = sample_at(pcm, v.pos) * EFFECT_GAIN / 256;
      sum_[2 * i] += s;
      sum_[2 * i + 1] += s;
    }
    // A finished voice stops playing but stays live, ready for voice_play.
    if (v.pos >= pcm.count) v.playing = false;
  }
  for (size_t i = 0; i < n * 2; ++i)
    out[i] = static_cast<int16_t>(std::clamp<int32_t>(sum_[i], -32768, 32767));
}

}  // namespace vk::platform
