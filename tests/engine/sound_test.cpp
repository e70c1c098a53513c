// Effect slots, their copies, the silent switch, lost buffers and the WAVE parser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "game_fakes.h"
#include "platform/mixer.h"

namespace {

using namespace vk;
using platform::HeadlessBackend;

class SoundTest : public ::testing::Test {
 protected:
  // The empty install folder means the engine finds no game data here, and only the sound code is
  // exercised.
  void SetUp() override { fakes::engine_reset(backend, ""); }
  void TearDown() override {
    // Sound is closed while the backend is still attached, so its voices are released through it.
    sound_close();
    platform::backend_set(nullptr);
  }
  HeadlessBackend backend;
};

TEST_F(SoundTest, EverySlotHoldsItsResourceAndTheGroupsHoldCopies) {
  ASSERT_EQ(sound_init(), 1);
  EXPECT_EQ(direct_sound, 1);
  EXPECT_TRUE(backend.boxes().empty());
  struct Group {
    int first, source;
  };
  // Slots 18-27 repeat the resource of slot 8, slots 28-37 that of slot 2, and slots 38-47 that of
  // slot 12.
  const Group groups[] = {{18, 8}, {28, 2}, {38, 12}};
  for (const Group& g : groups)
    for (int s = g.first; s < g.first + 10; ++s) {
      SCOPED_TRACE(s);
      EXPECT_STREQ(sound_names[s], sound_names[g.source]);
    }
  // Each slot is an independent voice.
  std::vector<int> voices(sound_slots, sound_slots + SOUND_SLOTS);
  for (int s = 0; s < SOUND_SLOTS; ++s) {
    SCOPED_TRACE(s);
    EXPECT_NE(sound_slots[s], 0);
    for (int t = 0; t < s; ++t) EXPECT_NE(voices[t], voices[s]);
  }
  // One voice_create per slot: copies of a sound get a voice each rather than sharing one, so they
  // can overlap.
  EXPECT_EQ(backend.sound_call_count("voice_create"), SOUND_SLOTS);
}

TEST_F(SoundTest, PlayingRestartsTheSlotAndCopiesSoundTogether) {
  sound_init();
  backend.clear_sound_calls();
  EXPECT_EQ(se_play(8), 1);
  // A repeat on the same slot plays the same voice again, restarting it. Slots 18 and 19 play
  // their own voices, so copies of slot 8 sound together.
  EXPECT_EQ(se_play(8), 1);
  EXPECT_EQ(se_play(18), 1);
  EXPECT_EQ(se_play(19), 1);
  EXPECT_EQ(backend.sound_call_count("voice_play", sound_slots[8]), 2);
  EXPECT_EQ(backend.sound_call_count("voice_play", sound_slots[18]), 1);
  EXPECT_EQ(backend.sound_call_count("voice_play", sound_slots[19]), 1);
  // Indices below zero or at SOUND_SLOTS and above are refused with 0.
  EXPECT_EQ(se_play(-1), 0);
  EXPECT_EQ(se_play(SOUND_SLOTS), 0);
}

TEST_F(SoundTest, SilentSwitchMakesEveryCallReturnZeroWithoutABox) {
  // With use_dsound set to 0, initialisation still succeeds but never opens audio or creates a
  // voice. Every later call returns 0 quietly.
  backend.config().set("Gorvandel", "use_dsound", "0");
  EXPECT_EQ(sound_init(), 1);
  EXPECT_EQ(direct_sound, 0);
  for (int s = 0; s < SOUND_SLOTS; ++s) {
    EXPECT_EQ(sound_slots[s], 0);
    EXPECT_EQ(se_play(s), 0);
    EXPECT_EQ(sound_slot_load(s), 0);
  }
  EXPECT_TRUE(backend.boxes().empty());
  EXPECT_EQ(backend.sound_call_count("audio_open"), 0);
}

TEST_F(SoundTest, FailedOutputShowsTheBoxAndRunsSilently) {
  // A failed audio open gives one box, captioned with "DSERR:" and the failing call. Start-up
  // still succeeds, and the game carries on silent.
  backend.set_audio_failure(platform::AUDIO_NO_DRIVER);
  EXPECT_EQ(sound_init(), 1);
  EXPECT_EQ(direct_sound, 0);
  EXPECT_EQ(se_play(1), 0);
  ASSERT_EQ(backend.boxes().size(), 1u);
  EXPECT_EQ(backend.boxes()[0].caption, "DSERR:DirectSoundCreate");
  EXPECT_EQ(backend.boxes()[0].text, "使用するサウンド・ドライバが利用できない。");
}

TEST_F(SoundTest, ErrorTexts) {
  EXPECT_STREQ(ds_error_text(DSERR_BADFORMAT), "指定されたwaveはサポートされない。");
  EXPECT_STREQ(ds_error_text(DSERR_OTHERAPPHASPRIO), "この値は過去のものであり使用されない。");
  // An unknown code maps to an empty text. The box built from it has the bare "DSERR:" prefix,
  // because the missing call name adds nothing.
  EXPECT_STREQ(ds_error_text(999), "");
  ds_error_box(999, nullptr);
  ASSERT_EQ(backend.boxes().size(), 1u);
  EXPECT_EQ(backend.boxes()[0].caption, "DSERR:");
  EXPECT_EQ(backend.boxes()[0].text, "");
}

TEST_F(SoundTest, LostBufferIsRestoredRefilledAndPlayed) {
  sound_init();
  backend.clear_sound_calls();
  backend.set_voice_lost(true);
  // A lost voice is restored, refilled from its resource and then played, each exactly once, and
  // the play counts as success.
  EXPECT_EQ(se_play(3), 1);
  EXPECT_EQ(backend.sound_call_count("voice_restore", sound_slots[3]), 1);
  EXPECT_EQ(backend.sound_call_count("voice_fill", sound_slots[3]), 1);
  EXPECT_EQ(backend.sound_call_count("voice_play", sound_slots[3]), 1);
  // With the second setting changed, the lost voice cannot be brought back, and se_play gives 0.
  backend.set_voice_lost(true, false);
  EXPECT_EQ(se_play(3), 0);
}

TEST_F(SoundTest, CloseReleasesEveryVoice) {
  sound_init();
  sound_close();
  // Close releases each voice once, clears the switch and zeroes each slot, so a later init starts
  // from nothing.
  EXPECT_EQ(backend.sound_call_count("voice_release"), SOUND_SLOTS);
  EXPECT_EQ(direct_sound, 0);
  for (int s = 0; s < SOUND_SLOTS; ++s) EXPECT_EQ(sound_slots[s], 0);
}

// --- WAVE parsing

std::string u32(uint32_t v) {
  // Little-endian, lowest byte first. For example, 22050 = 0x5622 becomes the bytes 22 56 00 00.
  std::string s(4, 0);
  for (int k = 0; k < 4; ++k) s[k] = static_cast<char>(v >> (8 * k));
  return s;
}
// The claimed size is independent of the body, so cases can lie about it. An odd body gets one pad
// byte that the size does not count; for example, "abc" makes a 12-byte chunk.
std::string chunk(const char* id, const std::string& body, uint32_t claimed) {
  std::string s = std::string(id, 4) + u32(claimed) + body;
  if (body.size() & 1) s.push_back(0);
  return s;
}
std::string fmt_body(size_t size) {
  // This is the standard PCM fmt layout: tag 1, one channel, 22050 Hz, 44100 bytes per second,
  // block align 2, 16 bits. resize cuts it short or pads it with zeros.
  std::string f = std::string("\x01\x00\x01\x00", 4) + u32(22050) + u32(44100) +
                  std::string("\x02\x00\x10\x00", 4);
  f.resize(size, 0);
  return f;
}
std::string riff(const std::string& chunks, int size_delta = 0) {
  // The size field counts "WAVE" plus the chunks. size_delta lets a case claim more or less than
  // is really there.
  return "RIFF" + u32(static_cast<uint32_t>(4 + chunks.size() + size_delta)) + "WAVE" + chunks;
}

TEST(WaveParse, AcceptsWellFormedAndRefusesLyingSizes) {
  const std::string pcm(6, '\x11');
  const std::string good_fmt = chunk("fmt ", fmt_body(16), 16);
  const std::string good_data = chunk("data", pcm, 6);
  struct Case {
    const char* name;
    std::string bytes;
    int expect;
  };
  // A 14-byte fmt chunk (tag through block align) is enough, and 13 is not. The -14 case ends the
  // RIFF just before the 14-byte data chunk (8 header + 6 PCM), so the data falls outside it.
  const Case cases[] = {
      {"well formed", riff(good_fmt + good_data), 1},
      {"data before fmt, odd chunk skipped", riff(chunk("LIST", "abc", 3) + good_data + good_fmt),
       1},
      {"fmt of 14 bytes", riff(chunk("fmt ", fmt_body(14), 14) + good_data), 1},
      {"fmt of 13 bytes", riff(chunk("fmt ", fmt_body(13), 13) + good_data), 0},
      {"no data chunk", riff(good_fmt), 0},
      {"data size past the end", riff(good_fmt + chunk("data", pcm, 600)), 0},
      {"huge chunk size", riff(chunk("fmt ", fmt_body(16), 0xFFFFFFF0u) + good_data), 0},
      {"riff size past the end", riff(good_fmt + good_data, 100), 0},
      {"riff size hides the data", riff(good_fmt + good_data, -14), 0},
      {"not RIFF", "RIFX" + riff(good_fmt + good_data).substr(4), 0},
      {"not WAVE", riff(good_fmt + good_data).replace(8, 4, "AVI "), 0},
      {"truncated header", std::string("RIFF\x04\x00\x00\x00WA", 10), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wave_format format{};
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(c.bytes.data());
    EXPECT_EQ(wave_parse(bytes, c.bytes.size(), format, data, size), c.expect);
    // On success the returned PCM pointer and size must lie wholly inside the input buffer.
    if (c.expect) {
      EXPECT_EQ(size, 6u);
      EXPECT_EQ(std::memcmp(data, pcm.data(), 6), 0);
      EXPECT_EQ(format.samples_per_sec, 22050u);
      EXPECT_GE(data, bytes);
      EXPECT_LE(data + size, bytes + c.bytes.size());
    }
  }
}

TEST(WaveResources, EveryEffectIsDistinctAudiblePcm) {
  std::vector<std::vector<uint8_t>> seen;
  // Resource slots 0-17 are the distinct effects; the later slots only repeat them.
  for (int s = 0; s < 18; ++s) {
    SCOPED_TRACE(sound_names[s]);
    const uint8_t* riff_data;
    size_t riff_size;
    ASSERT_TRUE(wave_resource_find(sound_names[s], riff_data, riff_size));
    wave_format f;
    const uint8_t* data;
    uint32_t size;
    ASSERT_EQ(wave_parse(riff_data, riff_size, f, data, size), 1);
    EXPECT_EQ(f.format_tag, 1);
    EXPECT_EQ(f.bits_per_sample, 16);
    double sum = 0;
    int peak = 0;
    for (uint32_t i = 0; i + 1 < size; i += 2) {
      int v = static_cast<int16_t>(data[i] | data[i + 1] << 8);
      sum += static_cast<double>(v) * v;
      peak = std::max(peak, std::abs(v));
    }
    // The mean square must exceed 300², an RMS of 300 on the 16-bit scale.
    EXPECT_GT(sum / (size / 2), 300.0 * 300.0);  // clearly audible
    EXPECT_LE(peak, 32767);
    std::vector<uint8_t> pcm(data, data + size);
    for (const auto& other : seen) EXPECT_NE(other, pcm);
    seen.push_back(pcm);
  }
  const uint8_t* r;
  size_t n;
  // An unknown resource name is reported as not found, not as an empty sound.
  EXPECT_FALSE(wave_resource_find("IDR_NONE", r, n));
}

// Loudness in dB of each stretch of an effect, ms long.
std::vector<double> effect_envelope(const char* name, int ms) {
  const uint8_t* riff_data;
  size_t riff_size;
  wave_format f;
  const uint8_t* data;
  uint32_t size;
  std::vector<double> out;
  if (!wave_resource_find(name, riff_data, riff_size) ||
      wave_parse(riff_data, riff_size, f, data, size) != 1)
    return out;
  // Samples per window, e.g. 22050 * 10 / 1000 = 220. A trailing partial window is dropped, and
  // 16-bit mono is assumed, since size / 2 is the sample count.
  const uint32_t window = f.samples_per_sec * ms / 1000;
  for (uint32_t at = 0; at + window <= size / 2; at += window) {
    double sum = 0;
    for (uint32_t i = at; i < at + window; ++i) {
      const double v = static_cast<int16_t>(data[2 * i] | data[2 * i + 1] << 8);
      sum += v * v;
    }
    // Mean power relative to full scale squared. The 1e-12 floor puts silence at -120 dB instead
    // of taking the log of zero.
    out.push_back(10.0 * std::log10(sum / window / (32768.0 * 32768.0) + 1e-12));
  }
  return out;
}

// The whole loudness of an effect (RMS, dB of full scale).
double effect_rms_db(const char* name) {
  const uint8_t* riff_data;
  size_t riff_size;
  wave_format f;
  const uint8_t* data;
  uint32_t size;
  // A missing, unparsable or empty effect gives 0 dB here.
  if (!wave_resource_find(name, riff_data, riff_size) ||
      wave_parse(riff_data, riff_size, f, data, size) != 1 || size < 2)
    return 0;
  double sum = 0;
  for (uint32_t i = 0; i + 1 < size; i += 2) {
    const double v = static_cast<int16_t>(data[i] | data[i + 1] << 8);
    sum += v * v;
  }
  return 10.0 * std::log10(sum / (size / 2) / (32768.0 * 32768.0) + 1e-12);
}

// The effects are levelled by what they are for: the click and the turn's chime sit well under
// every explosion and gun of a battle.
TEST(WaveResources, EffectsAreLevelledByTheirRole) {
  const char* const interface[] = {"IDR_TURN", "IDR_CLICK"};
  const char* const battle[] = {"IDR_KANI", "IDR_GEKITUI", "IDR_BOMB",    "IDR_EXP",
                                "IDR_EXP2", "IDR_BALCAN",  "IDR_BALCAN2", "IDR_MISSILE",
                                "IDR_MGUN", "IDR_MGUN2"};
  // Each interface effect must be at least 6 dB quieter than each battle effect.
  for (const char* quiet : interface)
    for (const char* loud : battle)
      EXPECT_LE(effect_rms_db(quiet), effect_rms_db(loud) - 6.0) << quiet << " against " << loud;
}

// What the ear should hear of the battle sounds: a piston engine passing rises and falls, a
// rotary cannon is one unbroken roar, not a rattle of separate shots, and a flak burst rolls on
// after its crack.
TEST(WaveResources, EffectsHaveTheirShape) {
  for (const char* engine : {"IDR_PLANE2", "IDR_PLANE1", "IDR_PLANE1B"}) {
    SCOPED_TRACE(engine);
    const std::vector<double> e = effect_envelope(engine, 10);
    // More than 100 ten-millisecond windows means each engine pass lasts over one second.
    ASSERT_GT(e.size(), 100u);
    // The loudest window of the middle third must stand 12 dB above both the tenth window and the
    // tenth-from-last.
    const double middle = *std::max_element(e.begin() + e.size() / 3, e.end() - e.size() / 3);
    EXPECT_GT(middle - e[10], 12.0) << "comes closer";
    EXPECT_GT(middle - e[e.size() - 10], 12.0) << "goes away";
  }
  for (const char* cannon : {"IDR_BALCAN", "IDR_BALCAN2"}) {
    SCOPED_TRACE(cannon);
    const std::vector<double> e = effect_envelope(cannon, 20);
    ASSERT_GT(e.size(), 20u);
    // Three 20 ms windows at each end are skipped for attack and release. The rest must stay
    // within 6 dB of each other, so any dip between shots stays under 6 dB.
    const auto [low, high] = std::minmax_element(e.begin() + 3, e.end() - 3);
    EXPECT_LT(*high - *low, 6.0) << "a gap between the shots";
  }
  const std::vector<double> flak = effect_envelope("IDR_KANI", 10);
  ASSERT_GT(flak.size(), 90u) << "a burst that is over at once";
  // Window 40 is 400 ms in, and it must still be within 30 dB of the opening crack.
  EXPECT_GT(flak[40], flak[0] - 30.0) << "no rumble after the crack";
}

}  // namespace

namespace {

TEST_F(SoundTest, SetUpAgainGivesBackTheOldVoices) {
  sound_init();
  // The second init releases all the old voices once and fills every slot with a new one.
  sound_init();  // a second video set-up after the window came back
  EXPECT_EQ(backend.sound_call_count("voice_release"), SOUND_SLOTS);
  for (int s = 0; s < SOUND_SLOTS; ++s) EXPECT_NE(sound_slots[s], 0);
}

// The mixer the sdl backend plays through.
std::vector<uint8_t> pcm16(const std::vector<int16_t>& v) {
  std::vector<uint8_t> out;
  // Little-endian 16-bit, the byte order the mixer and the WAVE data use.
  for (int16_t s : v) {
    out.push_back(static_cast<uint8_t>(s & 0xFF));
    out.push_back(static_cast<uint8_t>((s >> 8) & 0xFF));
  }
  return out;
}

TEST(Mixer, ReplayRestartsAndDifferentVoicesSoundTogether) {
  platform::Mixer mixer;
  platform::PcmFormat f{1, platform::Mixer::RATE, 16};
  std::vector<int16_t> ramp(400);
  // The ramp starts at 10 rather than 0, so the first output sample is non-zero and a restart can
  // be told apart from a continuation.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(10 * (i + 1));
  std::vector<uint8_t> bytes = pcm16(ramp);
  int a = mixer.voice_create(f, bytes.data(), static_cast<uint32_t>(bytes.size()));
  int b = mixer.voice_create(f, bytes.data(), static_cast<uint32_t>(bytes.size()));
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  ASSERT_NE(a, b);
  std::vector<int16_t> out(2 * 100);
  ASSERT_TRUE(mixer.voice_play(a));
  mixer.render(out.data(), 100);
  int first = out[0];
  EXPECT_GT(first, 0);
  // The output is interleaved stereo, so out[0] and out[1] are the first frame's left and right.
  EXPECT_EQ(out[0], out[1]);  // the same on both sides
  // Playing it again starts from the beginning, not where it was.
  mixer.voice_play(a);
  mixer.render(out.data(), 100);
  EXPECT_EQ(out[0], first);
  // A second voice adds to the first.
  mixer.voice_play(a);
  mixer.voice_play(b);
  mixer.render(out.data(), 100);
  // The two voices are each scaled and then summed, so rounding can leave the sum 1 away from
  // twice the single value.
  EXPECT_NEAR(out[0], 2 * first, 1);
  // Both run out and fall silent.
  for (int k = 0; k < 5; ++k) mixer.render(out.data(), 100);
  EXPECT_FALSE(mixer.voice_playing(a));
  EXPECT_EQ(out[0], 0);
  mixer.voice_release(a);
  // A released voice can no longer be played.
  EXPECT_FALSE(mixer.voice_play(a));
}

// Voices of one sound share its converted samples; filling one voice anew, or releasing it,
// leaves the others sounding as before.
TEST(Mixer, VoicesOfOneSoundShareItsSamplesAndStayApart) {
  platform::Mixer mixer;
  platform::PcmFormat f{1, platform::Mixer::RATE, 16};
  std::vector<int16_t> ramp(300), other(300, 7);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(20 * (i + 1));
  const std::vector<uint8_t> bytes = pcm16(ramp), bytes2 = pcm16(other);
  const auto n = static_cast<uint32_t>(bytes.size());
  const int a = mixer.voice_create(f, bytes.data(), n);
  const int b = mixer.voice_create(f, bytes.data(), n);
  std::vector<int16_t> alone(2 * 50), out(2 * 50);
  mixer.voice_play(b);
  mixer.render(alone.data(), 50);
  // Refilling voice a with other data must not change what b plays, because the two share only the
  // samples they were created with.
  ASSERT_TRUE(mixer.voice_fill(a, f, bytes2.data(), static_cast<uint32_t>(bytes2.size())));
  mixer.voice_play(b);
  mixer.render(out.data(), 50);
  EXPECT_EQ(out, alone);
  mixer.voice_play(a);
  mixer.render(out.data(), 50);
  // Voice a, now holding the constant 7, adds to b, so the first sample moves away from b alone.
  EXPECT_NE(out[0], alone[0]);
  mixer.voice_release(a);
  const int c = mixer.voice_create(f, bytes.data(), n);      // the sound b still holds
  // Eight renders of 50 frames pass b's 300 samples, so c then plays alone from the start.
  for (int k = 0; k < 8; ++k) mixer.render(out.data(), 50);  // b runs out
  mixer.voice_play(c);
  mixer.render(out.data(), 50);
  EXPECT_EQ(out, alone);
}

// A voice is brought to the mixer's rate while it is mixed: each sample is the channels'
// average, linear between the two nearest frames of its own rate, then at the effects' level,
// and the sound lasts as many samples as its length at the mixer's rate.
TEST(Mixer, MixedSamplesAreTheSoundAtTheMixersRate) {
  struct Case {
    platform::PcmFormat f;
    size_t frames;
  };
  const Case cases[] = {{{1, 22050, 16}, 301}, {{2, 22050, 16}, 200}, {{1, 11025, 8}, 150},
                        {{2, 48000, 8}, 333},  {{1, 44100, 16}, 250}, {{3, 32000, 16}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f.channels << " ch " << c.f.rate << " Hz " << c.f.bits);
    // Bytes per frame: channels times bytes per sample.
    const size_t width = static_cast<size_t>(c.f.channels) * (c.f.bits / 8);
    // A stray byte past the last whole frame, where a frame is wider than one.
    std::vector<uint8_t> bytes(c.frames * width + (width > 1 ? 1 : 0));
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37 + i / 3);
    auto frame = [&](size_t n) {
      double sum = 0;
      for (int ch = 0; ch < c.f.channels; ++ch) {
        const uint8_t* p = bytes.data() + n * width;
        // 8-bit samples are unsigned around 128; shifting the difference left by 8 puts them on
        // the 16-bit scale.
        sum += c.f.bits == 8 ? (p[ch] - 128) << 8
                             : static_cast<int16_t>(p[2 * ch] | p[2 * ch + 1] << 8);
      }
      return sum / c.f.channels;
    };
    const double step = static_cast<double>(c.f.rate) / platform::Mixer::RATE;
    // The expected length is frames times the mixer rate over the source rate, at least 1. This
    // covers the single-frame three-channel case.
    const size_t count = std::max<size_t>(
        static_cast<size_t>(static_cast<double>(c.frames) * platform::Mixer::RATE / c.f.rate), 1);
    platform::Mixer mixer;
    const int v = mixer.voice_create(c.f, bytes.data(), static_cast<uint32_t>(bytes.size()));
    ASSERT_GT(v, 0);
    ASSERT_TRUE(mixer.voice_play(v));
    std::vector<int16_t> out(2 * (count + 5));
    mixer.render(out.data(), static_cast<int>(count + 5));
    for (size_t i = 0; i < count + 5; ++i) {
      int want = 0;
      if (i < count) {
        const double src = static_cast<double>(i) * step;
        const size_t a = std::min(static_cast<size_t>(src), c.frames - 1);
        const size_t b = std::min(a + 1, c.frames - 1);
        const double t = src - static_cast<double>(a);
        // src is the position in source frames, and a and b are clamped to the last frame. For
        // example, with step 0.5, sample 3 has src 1.5, a 1, b 2 and t 0.5, giving the midpoint.
        // The value is cut to 16 bits and then scaled by 180/256.
        want = static_cast<int16_t>(frame(a) * (1 - t) + frame(b) * t) * 180 / 256;
      }
      // The five samples past the expected length must be zero, proving the voice stops there.
      ASSERT_EQ(out[2 * i], want) << "sample " << i;
      ASSERT_EQ(out[2 * i + 1], want) << "sample " << i;
    }
    EXPECT_FALSE(mixer.voice_playing(v));
  }
}

TEST(Mixer, ConvertsEightBitAndOtherRatesAndRefusesBadFormats) {
  platform::Mixer mixer;
  std::vector<uint8_t> u8(1000, 255);  // 8-bit unsigned, full positive
  int v = mixer.voice_create(platform::PcmFormat{1, 11025, 8}, u8.data(), 1000);
  ASSERT_GT(v, 0);
  mixer.voice_play(v);
  std::vector<int16_t> out(2 * 3000);
  mixer.render(out.data(), 3000);
  // 255 is 127 << 8 = 32512 on the 16-bit scale, about 22860 after the 180/256 level, so it is
  // well above 10000.
  EXPECT_GT(out[0], 10000);
  EXPECT_GT(out[2 * 2900], 10000);  // 1000 samples at a quarter of the rate last 4000 frames
  struct Case {
    platform::PcmFormat f;
    uint32_t size;
  };
  const Case bad[] = {
      {{1, 22050, 12}, 100}, {{0, 22050, 16}, 100}, {{1, 0, 16}, 100}, {{2, 22050, 16}, 3}};
  for (const Case& c : bad) EXPECT_EQ(mixer.voice_create(c.f, u8.data(), c.size), 0);
}

}  // namespace

namespace {

TEST(Mixer, EveryEffectResourceLoadsAndSounds) {
  platform::Mixer mixer;
  std::vector<int16_t> out(2 * 4096);
  for (int s = 0; s < 18; ++s) {
    SCOPED_TRACE(sound_names[s]);
    const uint8_t* riff;
    size_t size;
    ASSERT_TRUE(wave_resource_find(sound_names[s], riff, size));
    wave_format f;
    const uint8_t* data;
    uint32_t bytes;
    ASSERT_EQ(wave_parse(riff, size, f, data, bytes), 1);
    // Each resource plays in its own parsed format, so this also checks that the parser's output
    // fits what the mixer accepts.
    int v = mixer.voice_create(
        platform::PcmFormat{f.channels, static_cast<int>(f.samples_per_sec), f.bits_per_sample},
        data, bytes);
    ASSERT_GT(v, 0);
    mixer.voice_play(v);
    int peak = 0;
    // Rendering stops once the voice ends, or after 4 × 4096 frames. The peak must pass 3000 at
    // some point.
    for (int k = 0; k < 4 && mixer.voice_playing(v); ++k) {
      mixer.render(out.data(), 4096);
      for (int16_t x : out) peak = std::max(peak, std::abs(static_cast<int>(x)));
    }
    EXPECT_GT(peak, 3000);
    mixer.voice_release(v);
  }
}

}  // namespace
