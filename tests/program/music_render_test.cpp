// The data kit's music: every track is a well-formed piece of the right length, and FluidSynth
// renders each one to audible sound with the game's sound font (offline, no audio device).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "harness/harness.h"
#include "music_midi.h"
#include "platform/paths.h"
#include "platform/sequencer.h"
#include "platform/sequencer_loader.h"

namespace {

// The map tracks play for minutes on end in a planning phase: they are long enough to bear it.
TEST(Music, TracksAreDistinctPiecesOfThirtySecondsToThreeMinutes) {
  const auto& pieces = datakit::music_pieces();
  ASSERT_EQ(pieces.size(), static_cast<size_t>(vk::BGM_TRACKS));
  std::set<std::string> files;
  for (size_t t = 0; t < pieces.size(); ++t) {
    const datakit::Piece& p = pieces[t];
    SCOPED_TRACE(p.file);
    // The names the game asks for, in their case.
    EXPECT_EQ(std::string("vlk_midi\\") + p.file, vk::bgm_files[t]);
    double s = datakit::piece_seconds(p);
    EXPECT_GE(s, 30.0);
    EXPECT_LE(s, 180.0);
    std::string bytes, error;
    ASSERT_TRUE(datakit::piece_to_midi(p, bytes, error)) << error;
    EXPECT_EQ(bytes.substr(0, 4), "MThd");
    EXPECT_TRUE(files.insert(bytes).second) << "same as another track";
  }
}

TEST(Music, NotationErrorsAreReported) {
  datakit::Piece bad{
      "BAD.mid",
      "Bad",
      100,
      4,
      {{"C4q D4q E4q | ", "C |", datakit::Style::Pad, datakit::Drums::None, 0, -1, 48, 32, 80, 0}},
      {0}};
  std::string bytes, error;
  EXPECT_FALSE(datakit::piece_to_midi(bad, bytes, error));
  EXPECT_NE(error.find("wrong length"), std::string::npos);
}

TEST(Music, EveryTrackRendersAudibleSound) {
  std::string dir = harness::temp_dir("music");
  datakit::Kit kit{dir, "", ""};
  ASSERT_TRUE(datakit::write_tree(kit) && datakit::write_music(kit)) << kit.error;
  vk::platform::Sequencer seq(22050);
  std::string error;
  ASSERT_TRUE(seq.start(error)) << error;
  int ended = 0;
  seq.set_notify(
      [&](intptr_t code, uint32_t) { ended += code == vk::platform::MCI_NOTIFY_SUCCESSFUL; });
  std::vector<int16_t> buf(22050 * 2 * 2);  // two seconds of stereo
  for (int t = 0; t < vk::BGM_TRACKS; ++t) {
    SCOPED_TRACE(vk::bgm_files[t]);
    char path[2048];
    ASSERT_TRUE(vk::platform::path_resolve(dir.c_str(), vk::bgm_files[t], path, sizeof(path)));
    uint32_t device = seq.open(path, error);
    ASSERT_NE(device, 0u) << error;
    ASSERT_TRUE(seq.seek_start(device));
    ASSERT_TRUE(seq.play(device));
    for (size_t at = 0; at < buf.size(); at += 1024 * 2)
      seq.render(buf.data() + at, static_cast<int>(std::min<size_t>(1024, (buf.size() - at) / 2)));
    double sum = 0;
    int peak = 0;
    for (int16_t v : buf) {
      sum += static_cast<double>(v) * v;
      peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    double rms = std::sqrt(sum / static_cast<double>(buf.size()));
    EXPECT_GT(rms, 200.0);
    EXPECT_GT(peak, 1500);
    EXPECT_TRUE(seq.playing());  // no track is over in two seconds
    EXPECT_TRUE(seq.close(device));
  }
  EXPECT_EQ(ended, 0);

  // A track plays to its end and says so once, at the length of the piece.
  char path[2048];
  ASSERT_TRUE(vk::platform::path_resolve(dir.c_str(), vk::bgm_files[5], path, sizeof(path)));
  uint32_t device = seq.open(path, error);
  ASSERT_TRUE(seq.play(device));
  int frames = 0;
  while (!ended && frames < 22050 * 60) {
    seq.render(buf.data(), 1024);
    frames += 1024;
  }
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(seq.playing());
  EXPECT_NEAR(frames / 22050.0, datakit::piece_seconds(datakit::music_pieces()[5]), 0.5);
  // Played again from its start on the same device, as a looping track is.
  ASSERT_TRUE(seq.seek_start(device));
  ASSERT_TRUE(seq.play(device));
  seq.render(buf.data(), static_cast<int>(buf.size() / 2));
  EXPECT_TRUE(seq.playing());
  EXPECT_GT(*std::max_element(buf.begin(), buf.end()), 1500);
  EXPECT_EQ(ended, 1);
  harness::remove_tree(dir);
}

// The window's synthesizer loads on a thread of its own from the program's start. A track asked
// for at once, before the sound font has loaded, waits for it and sounds exactly as it does
// from a synthesizer started where it is needed; the sequencer is handed out once, and a sound
// font that cannot load gives the reason the synthesizer gives.
TEST(Music, ASynthesizerStillLoadingPlaysTheFirstTrackWhole) {
  std::string dir = harness::temp_dir("music_loader");
  datakit::Kit kit{dir, "", ""};
  ASSERT_TRUE(datakit::write_tree(kit) && datakit::write_music(kit)) << kit.error;
  char path[2048];
  ASSERT_TRUE(vk::platform::path_resolve(dir.c_str(), vk::bgm_files[10], path, sizeof(path)));
  auto first_second = [&](vk::platform::Sequencer& seq) {
    std::string error;
    std::vector<int16_t> buf(22050 * 2);
    uint32_t device = seq.open(path, error);
    EXPECT_NE(device, 0u) << error;
    EXPECT_TRUE(seq.seek_start(device) && seq.play(device));
    for (size_t at = 0; at < buf.size(); at += 512 * 2) seq.render(buf.data() + at, 512);
    return buf;
  };
  std::string why;
  vk::platform::SequencerLoader loader(22050);
  std::unique_ptr<vk::platform::Sequencer> early = loader.take(why);
  ASSERT_NE(early, nullptr) << why;
  vk::platform::Sequencer here(22050);
  ASSERT_TRUE(here.start(why)) << why;
  const std::vector<int16_t> heard = first_second(*early);
  EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 1500);
  EXPECT_EQ(heard, first_second(here));
  EXPECT_EQ(loader.take(why), nullptr);
  EXPECT_EQ(why, "No sequencer is available.");

  const std::string missing = dir + "none.sf2";
  setenv("VELKORA_SOUNDFONT", missing.c_str(), 1);
  vk::platform::SequencerLoader broken(22050);
  EXPECT_EQ(broken.take(why), nullptr);
  unsetenv("VELKORA_SOUNDFONT");
  EXPECT_EQ(why, "cannot load the sound font " + missing);
  harness::remove_tree(dir);
}

// The window's sequencer takes the first track before its synthesizer has loaded, and begins
// it when the loaded one is handed over: a track asked for and played then sounds exactly as on
// a sequencer started first; one stopped or closed before the hand-over stays silent, and a
// track opened after it plays as usual. The sequencer that gave its synthesizer away is silent.
TEST(Music, ASequencerWithoutItsSynthesizerYetBeginsTheTrackWhenItComes) {
  std::string dir = harness::temp_dir("music_adopt");
  datakit::Kit kit{dir, "", ""};
  ASSERT_TRUE(datakit::write_tree(kit) && datakit::write_music(kit)) << kit.error;
  char path[2048];
  ASSERT_TRUE(vk::platform::path_resolve(dir.c_str(), vk::bgm_files[10], path, sizeof(path)));
  auto half_second = [](vk::platform::Sequencer& seq) {
    std::vector<int16_t> buf(512 * 2 * 21);
    for (size_t at = 0; at < buf.size(); at += 512 * 2) seq.render(buf.data() + at, 512);
    return buf;
  };
  std::string why;
  vk::platform::Sequencer reference(22050);
  ASSERT_TRUE(reference.start(why)) << why;
  const uint32_t ref_device = reference.open(path, why);
  ASSERT_TRUE(reference.seek_start(ref_device) && reference.play(ref_device));
  const std::vector<int16_t> heard = half_second(reference);
  ASSERT_GT(*std::max_element(heard.begin(), heard.end()), 1500);
  // Silence from the synthesizer is its dither, one step either way at most.
  auto silent = [](const std::vector<int16_t>& buf) {
    return std::all_of(buf.begin(), buf.end(), [](int16_t v) { return v >= -1 && v <= 1; });
  };
  // The track asked for half a second after the start.
  vk::platform::Sequencer later(22050);
  ASSERT_TRUE(later.start(why)) << why;
  half_second(later);
  const uint32_t later_device = later.open(path, why);
  ASSERT_TRUE(later.seek_start(later_device) && later.play(later_device));
  const std::vector<int16_t> heard_later = half_second(later);

  enum Before { PLAYED, STOPPED, CLOSED, NOTHING };
  const struct {
    Before before;
    bool sounds;
  } cases[] = {{PLAYED, true}, {STOPPED, false}, {CLOSED, false}, {NOTHING, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    vk::platform::Sequencer early(22050), loaded(22050);
    uint32_t device = 0;
    if (c.before != NOTHING) {
      device = early.open(path, why);
      ASSERT_NE(device, 0u) << why;
      ASSERT_TRUE(early.seek_start(device) && early.play(device));
      EXPECT_TRUE(early.playing());
      EXPECT_TRUE(silent(half_second(early)));  // nothing to sound with yet
    }
    if (c.before == STOPPED) {
      EXPECT_TRUE(early.stop(device));
    }
    if (c.before == CLOSED) {
      EXPECT_TRUE(early.close(device));
    }
    ASSERT_TRUE(loaded.start(why)) << why;
    early.adopt(loaded);
    const std::vector<int16_t> first = half_second(early);
    if (c.sounds) {
      EXPECT_EQ(first, heard);
    } else {
      EXPECT_TRUE(silent(first));
    }
    EXPECT_EQ(early.playing(), c.sounds);
    EXPECT_EQ(half_second(loaded), std::vector<int16_t>(heard.size(), 0));
    // A track opened now plays from the synthesizer it was given.
    if (c.before == NOTHING) {
      device = early.open(path, why);
      ASSERT_TRUE(early.seek_start(device) && early.play(device));
      EXPECT_EQ(half_second(early), heard_later);
    }
  }
  harness::remove_tree(dir);
}

// Played one after another in the game, the tracks keep one level: the loudness of each whole
// track (RMS through the game's own synthesizer and gain) lies within 3 dB of every other's.
TEST(Music, TracksPlayAtOneLevel) {
  std::string dir = harness::temp_dir("music_level");
  datakit::Kit kit{dir, "", ""};
  ASSERT_TRUE(datakit::write_tree(kit) && datakit::write_music(kit)) << kit.error;
  vk::platform::Sequencer seq(22050);
  std::string error;
  ASSERT_TRUE(seq.start(error)) << error;
  int ended = 0;
  seq.set_notify(
      [&](intptr_t code, uint32_t) { ended += code == vk::platform::MCI_NOTIFY_SUCCESSFUL; });
  std::vector<int16_t> buf(1024 * 2);
  double low = 1e9, high = -1e9;
  std::string levels;
  for (int t = 0; t < vk::BGM_TRACKS; ++t) {
    char path[2048];
    ASSERT_TRUE(vk::platform::path_resolve(dir.c_str(), vk::bgm_files[t], path, sizeof(path)));
    uint32_t device = seq.open(path, error);
    ASSERT_NE(device, 0u) << error;
    ASSERT_TRUE(seq.seek_start(device));
    ASSERT_TRUE(seq.play(device));
    const int before = ended;
    int peak = 0;
    double sum = 0;
    size_t count = 0;
    while (ended == before && count < 22050u * 2 * 200) {
      seq.render(buf.data(), 1024);
      for (int16_t v : buf) {
        sum += static_cast<double>(v) * v;
        peak = std::max(peak, std::abs(static_cast<int>(v)));
      }
      count += buf.size();
    }
    EXPECT_TRUE(seq.close(device));
    EXPECT_LT(peak, 32000) << vk::bgm_files[t] << " clips";
    const double db = 10.0 * std::log10(sum / static_cast<double>(count) / (32768.0 * 32768.0));
    low = std::min(low, db);
    high = std::max(high, db);
    char line[96];
    std::snprintf(line, sizeof(line), "%s %.1f dB, peak %d\n", vk::bgm_files[t], db, peak);
    levels += line;
  }
  EXPECT_LE(high - low, 3.0) << levels;
  harness::remove_tree(dir);
}

}  // namespace
