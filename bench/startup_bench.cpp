// The parts of the program's start that are its own work: every sprite sheet loaded from the
// kit's installation onto its surface, the opening's first picture decoded onto a page, and the
// voices of the sound effects made from their resources (18 sounds and the 30 voices of the
// overlapping groups), each reported as its share of the 40 ms frame; and the music synthesizer
// started with the whole sound font or with the part of it the kit's tracks use, with the heap
// it then holds.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_install.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "platform/mixer.h"
#include "platform/paths.h"
#include "platform/sequencer.h"

namespace {

void report(benchmark::State& state, double seconds, int64_t runs) {
  state.counters["frames"] = seconds / runs / bench::FRAME_SECONDS;
}

// Each iteration times one call of work on the installation of a started game.
template <typename Work>
void timed_on_game(benchmark::State& state, Work work) {
  if (!bench::game_start(state)) return;
  double seconds = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const double t0 = bench::now_seconds();
    work();
    seconds += bench::now_seconds() - t0;
    ++runs;
  }
  report(state, seconds, runs);
}

void startup_sheets(benchmark::State& state) {
  timed_on_game(state, [] { vk::sprites_load_all(); });
}
BENCHMARK(startup_sheets)->Unit(benchmark::kMillisecond);

void startup_picture(benchmark::State& state) {
  timed_on_game(state, [] { vk::picture_load("opning1", 0, 0, 0); });
}
BENCHMARK(startup_picture)->Unit(benchmark::kMillisecond);

void startup_effect_voices(benchmark::State& state) {
  struct Sound {
    vk::platform::PcmFormat format;
    const uint8_t* data;
    uint32_t size;
  };
  std::vector<Sound> sounds;
  for (int s = 0; s < 18; ++s) {
    const uint8_t* riff;
    size_t size;
    vk::wave_format f;
    Sound one{};
    if (!vk::wave_resource_find(vk::sound_names[s], riff, size) ||
        !vk::wave_parse(riff, size, f, one.data, one.size)) {
      state.SkipWithError("an effect resource does not parse");
      return;
    }
    one.format = {f.channels, static_cast<int>(f.samples_per_sec), f.bits_per_sample};
    sounds.push_back(one);
  }
  // The three sounds the game plays overlapping get ten voices each.
  const int groups[3] = {8, 2, 12};
  double seconds = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    vk::platform::Mixer mixer;
    const double t0 = bench::now_seconds();
    for (const Sound& s : sounds)
      benchmark::DoNotOptimize(mixer.voice_create(s.format, s.data, s.size));
    for (int g : groups)
      for (int i = 0; i < 10; ++i) {
        const Sound& s = sounds[static_cast<size_t>(g)];
        benchmark::DoNotOptimize(mixer.voice_create(s.format, s.data, s.size));
      }
    seconds += bench::now_seconds() - t0;
    ++runs;
  }
  report(state, seconds, runs);
}
BENCHMARK(startup_effect_voices)->Unit(benchmark::kMillisecond);

// Arg 0: the whole sound font; 1: the part for the kit's fourteen tracks.
void startup_synthesizer(benchmark::State& state) {
  const bench::Install& inst = bench::install();
  if (!inst.ok) {
    state.SkipWithError(inst.error.c_str());
    return;
  }
  std::vector<std::string> tracks;
  if (state.range(0) == 1)
    for (const char* file : vk::bgm_files) {
      char path[2048];
      if (vk::platform::path_resolve(inst.dir.c_str(), file, path, sizeof(path)))
        tracks.emplace_back(path);
    }
  auto heap = [] {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
  };
  double seconds = 0, bytes = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const double before = heap(), t0 = bench::now_seconds();
    vk::platform::Sequencer seq(vk::platform::Mixer::RATE);
    std::string why;
    if (!seq.start(why, tracks)) {
      state.SkipWithError(why.c_str());
      return;
    }
    seconds += bench::now_seconds() - t0;
    bytes += heap() - before;
    ++runs;
  }
  report(state, seconds, runs);
  state.counters["heap_MB"] = bytes / runs / 1e6;
}
BENCHMARK(startup_synthesizer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
