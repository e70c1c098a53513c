#include "platform/mixer.h"

#include <algorithm>

#include "platform/sequencer.h"

namespace vk::platform {

namespace {
constexpr int EFFECT_GAIN = 180;  // of 256: effects sit a little under the music's peaks
}

bool Mixer::convert(const PcmFormat& f, const uint8_t* data, uint32_t size,
                    std::vector<int16_t>& out) {
  if (!data || f.channels < 1 || f.channels > 8 || f.rate < 1000 || f.rate > 192000 ||
      (f.bits != 8 && f.bits != 16))
    return false;
  size_t frame_bytes = static_cast<size_t>(f.channels) * (f.bits / 8);
  size_t frames = size / frame_bytes;
  if (frames == 0) return false;
  auto sample = [&](size_t frame) {
    int sum = 0;
    const uint8_t* p = data + frame * frame_bytes;
    for (int c = 0; c < f.channels; ++c) {
      if (f.bits == 8)
        sum += (p[c] - 128) << 8;
      else
        sum += static_cast<int16_t>(p[2 * c] | p[2 * c + 1] << 8);
    }
    return static_cast<double>(sum) / f.channels;
  };
  size_t count = static_cast<size_t>(static_cast<double>(frames) * RATE / f.rate);
  out.assign(std::max<size_t>(count, 1), 0);
  double step = static_cast<double>(f.rate) / RATE;
  for (size_t i = 0; i < out.size(); ++i) {
    double src = static_cast<double>(i) * step;
    size_t a = std::min(static_cast<size_t>(src), frames - 1);
    size_t b = std::min(a + 1, frames - 1);
    double t = src - static_cast<double>(a);
    out[i] = static_cast<int16_t>(sample(a) * (1 - t) + sample(b) * t);
  }
  return true;
}

Mixer::Voice* Mixer::find(int voice) {
  if (voice < 1 || voice > static_cast<int>(voices_.size())) return nullptr;
  Voice& v = voices_[static_cast<size_t>(voice - 1)];
  return v.live ? &v : nullptr;
}

namespace {
uint64_t fnv64(const uint8_t* data, uint32_t size) {
  uint64_t h = 14695981039346656037ull;
  for (uint32_t i = 0; i < size; ++i) {
    h ^= data[i];
    h *= 1099511628211ull;
  }
  return h;
}
}  // namespace

Mixer::Samples Mixer::samples_of(const PcmFormat& format, const uint8_t* data, uint32_t size) {
  // The effects make several voices of each sound so that it can overlap itself: one converted
  // copy serves them all.
  const uint64_t hash = fnv64(data, size);
  for (Source& s : sources_) {
    if (s.format.channels != format.channels || s.format.rate != format.rate ||
        s.format.bits != format.bits || s.size != size || s.hash != hash)
      continue;
    if (Samples kept = s.samples.lock()) return kept;
  }
  auto fresh = std::make_shared<std::vector<int16_t>>();
  if (!convert(format, data, size, *fresh)) return nullptr;
  Samples made = fresh;
  // Sources whose voices have all gone make room for this one.
  std::erase_if(sources_, [](const Source& s) { return s.samples.expired(); });
  sources_.push_back(Source{format, size, hash, made});
  return made;
}

int Mixer::voice_create(const PcmFormat& format, const uint8_t* data, uint32_t size) {
  Voice v;
  if (!data && size) return 0;
  v.samples = samples_of(format, data, size);
  if (!v.samples) return 0;
  v.live = true;
  std::lock_guard<std::mutex> g(lock_);
  for (size_t i = 0; i < voices_.size(); ++i) {
    if (!voices_[i].live) {
      voices_[i] = std::move(v);
      return static_cast<int>(i + 1);
    }
  }
  voices_.push_back(std::move(v));
  return static_cast<int>(voices_.size());
}

bool Mixer::voice_fill(int voice, const PcmFormat& format, const uint8_t* data, uint32_t size) {
  if (!data && size) return false;
  Samples samples = samples_of(format, data, size);
  if (!samples) return false;
  std::lock_guard<std::mutex> g(lock_);
  Voice* v = find(voice);
  if (!v) return false;
  v->samples = std::move(samples);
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
  sum_.assign(n * 2, 0);
  if (music_) {
    music_buf_.assign(n * 2, 0);
    music_->render(music_buf_.data(), frames);
    for (size_t i = 0; i < n * 2; ++i) sum_[i] = music_buf_[i];
  }
  for (Voice& v : voices_) {
    if (!v.live || !v.playing) continue;
    const std::vector<int16_t>& samples = *v.samples;
    for (size_t i = 0; i < n && v.pos < samples.size(); ++i, ++v.pos) {
      int32_t s = samples[v.pos] * EFFECT_GAIN / 256;
      sum_[2 * i] += s;
      sum_[2 * i + 1] += s;
    }
    if (v.pos >= samples.size()) v.playing = false;
  }
  for (size_t i = 0; i < n * 2; ++i)
    out[i] = static_cast<int16_t>(std::clamp<int32_t>(sum_[i], -32768, 32767));
}

}  // namespace vk::platform
